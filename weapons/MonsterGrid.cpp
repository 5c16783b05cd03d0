/*
 * Sorts the field's entries into square cells on the x and z axes so that searches read nearby
 * cells first. Build must run again whenever the entries change, since the cell ranges hold
 * indices into them. Nearest widens ring by ring and uses GapBeyond to know when no farther cell
 * can win, while Candidates gathers a block of cells for the caller to test exactly.
 */
#include "weapons/MonsterGrid.h"

#include <cmath>

namespace df {
namespace {

constexpr float kEntriesPerCell = 2;
constexpr int kMaxCellsPerSide = 128;

}  // namespace

void MonsterGrid::Build(const std::vector<MonsterField::Entry>& entries) {
    // Only the address is kept: the vector must outlive the searches and stay unchanged until the
    // next Build.
    entries_ = &entries;
    if (entries.empty()) {
        nx_ = nz_ = 1;
        // One empty cell still needs a start and an end.
        cellStart_.assign(2, 0);
        order_.clear();
        return;
    }
    float maxX = entries[0].position.x, maxZ = entries[0].position.z;
    minX_ = maxX, minZ_ = maxZ;
    for (const MonsterField::Entry& entry : entries) {
        minX_ = std::min(minX_, entry.position.x), maxX = std::max(maxX, entry.position.x);
        minZ_ = std::min(minZ_, entry.position.z), maxZ = std::max(maxZ, entry.position.z);
    }
    // Aims at two entries per cell over a square: 50 entries give sqrt(25) = 5 cells a side.
    const int side = std::clamp(int(std::sqrt(float(entries.size()) / kEntriesPerCell)), 1, kMaxCellsPerSide);
    const float extent = std::max(maxX - minX_, maxZ - minZ_);
    // The longer axis sets the cell size. An extent of 10 by 4 with side 5 gives cells of 2, so 5
    // by 3 cells. When all entries share one spot, size 1 avoids dividing by zero.
    cell_ = extent > 0 ? extent / float(side) : 1;
    nx_ = std::clamp(int((maxX - minX_) / cell_) + 1, 1, side);
    nz_ = std::clamp(int((maxZ - minZ_) / cell_) + 1, 1, side);

    // A counting sort keeps each cell's entries in the field's order.
    cellStart_.assign(size_t(nx_ * nz_) + 1, 0);
    std::vector<int>& cells = cells_;
    cells.resize(entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        const Vec3 p = entries[index].position;
        cells[index] = Cell(p.z, minZ_, nz_) * nx_ + Cell(p.x, minX_, nx_);
        // Counting one slot ahead lets the running sum below leave each cell's start in its own
        // slot: counts 2, 0, 3 become 0, 2, 2, 5.
        ++cellStart_[size_t(cells[index]) + 1];
    }
    for (size_t cell = 1; cell < cellStart_.size(); ++cell) cellStart_[cell] += cellStart_[cell - 1];
    order_.resize(entries.size());
    std::vector<int>& next = next_;
    next.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t index = 0; index < entries.size(); ++index) order_[size_t(next[size_t(cells[index])]++)] = int(index);
}

int MonsterGrid::Cell(float value, float min, int count) const {
    const float at = (value - min) / cell_;
    if (!(at >= 0)) return 0;  // below the grid, or not a number
    // The bound is tested before the conversion, so a far value lands in the last cell instead of
    // overflowing int.
    return at >= float(count - 1) ? count - 1 : int(at);
}

bool MonsterGrid::GapBeyond(Vec3 pos, int cx, int cz, int ring, float& gap) const {
    bool beyond = false;
    gap = 0;
    auto side = [&](bool cellsLeft, float distance) {
        if (!cellsLeft) return;
        gap = beyond ? std::min(gap, distance) : distance;
        beyond = true;
    };
    // A side counts only while cells remain beyond it. With cells of 2 from 0, x = 2.5 in cell 1
    // and ring 0, the left gap is 0.5 and the right 1.5.
    side(cx - ring > 0, pos.x - (minX_ + float(cx - ring) * cell_));
    side(cx + ring < nx_ - 1, minX_ + float(cx + ring + 1) * cell_ - pos.x);
    side(cz - ring > 0, pos.z - (minZ_ + float(cz - ring) * cell_));
    side(cz + ring < nz_ - 1, minZ_ + float(cz + ring + 1) * cell_ - pos.z);
    // Rounding may put a monster on a border into the cell beside it: keep a little slack.
    gap -= cell_ * 1e-3f;
    return beyond;
}

void MonsterGrid::Candidates(Vec3 pos, float radius, std::vector<int>& out) const {
    out.clear();
    if (!entries_ || entries_->empty()) return;
    // Height is ignored and whole cells are taken, so the result may hold entries beyond the
    // radius.
    const float slack = radius + cell_ * 1e-3f;
    const int i0 = Cell(pos.x - slack, minX_, nx_), i1 = Cell(pos.x + slack, minX_, nx_);
    const int j0 = Cell(pos.z - slack, minZ_, nz_), j1 = Cell(pos.z + slack, minZ_, nz_);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const int cell = j * nx_ + i;
            out.insert(out.end(), order_.begin() + cellStart_[cell], order_.begin() + cellStart_[cell + 1]);
        }
    // Cells are read row by row; sorting restores the field's order.
    std::sort(out.begin(), out.end());
}

}  // namespace df
