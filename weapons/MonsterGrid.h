// A bucket grid over the field's positions on the ground plane, so a search near one point reads
// the few monsters around it instead of all of them. It answers exactly what a scan of the whole
// field in order would: the same distances, ties to the earlier entry, matches in the field's order.
#pragma once
#include <algorithm>
#include <vector>

#include "weapons/MonsterField.h"

namespace df {

class MonsterGrid {
public:
    void Build(const std::vector<MonsterField::Entry>& entries);
    // Index of the entry nearest to `pos` among those `accept` takes, or -1.
    template <typename Accept>
    int Nearest(Vec3 pos, Accept accept) const;
    // Indices of the entries whose ground position may lie within `radius` of `pos`, ascending.
    void Candidates(Vec3 pos, float radius, std::vector<int>& out) const;

private:
    int Cell(float value, float min, int count) const;
    // Nearest distance from `pos` to a cell outside the square of rings up to `ring`; false when
    // that square already covers the grid.
    bool GapBeyond(Vec3 pos, int cx, int cz, int ring, float& gap) const;

    const std::vector<MonsterField::Entry>* entries_ = nullptr;
    float minX_ = 0, minZ_ = 0, cell_ = 1;
    int nx_ = 1, nz_ = 1;
    std::vector<int> cellStart_;  // per cell, where its entries begin in order_; one more at the end
    std::vector<int> order_;      // entry indices bucketed by cell, ascending within a cell
    std::vector<int> cells_, next_;  // a build's working space, kept so no step allocates
};

template <typename Accept>
int MonsterGrid::Nearest(Vec3 pos, Accept accept) const {
    if (!entries_ || entries_->empty()) return -1;
    const std::vector<MonsterField::Entry>& entries = *entries_;
    const int cx = Cell(pos.x, minX_, nx_), cz = Cell(pos.z, minZ_, nz_);
    int best = -1;
    float bestDistance = 0;
    auto visit = [&](int i, int j) {
        const int cell = j * nx_ + i;
        for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            const int index = order_[k];
            const MonsterField::Entry& entry = entries[index];
            if (!accept(entry)) continue;
            const float distance = (entry.position - pos).sqrMagnitude();
            if (best < 0 || distance < bestDistance || (distance == bestDistance && index < best))
                best = index, bestDistance = distance;
        }
    };
    for (int ring = 0;; ++ring) {
        const int i0 = std::max(cx - ring, 0), i1 = std::min(cx + ring, nx_ - 1);
        for (int j = std::max(cz - ring, 0); j <= std::min(cz + ring, nz_ - 1); ++j) {
            if (j == cz - ring || j == cz + ring) {
                for (int i = i0; i <= i1; ++i) visit(i, j);
            } else {
                if (cx - ring >= 0) visit(cx - ring, j);
                if (cx + ring < nx_) visit(cx + ring, j);
            }
        }
        float gap = 0;
        if (!GapBeyond(pos, cx, cz, ring, gap)) break;
        if (best >= 0 && gap > 0 && gap * gap > bestDistance) break;
    }
    return best;
}

}  // namespace df
