// The monster grid must pick exactly what a scan of the whole field in order picks: the same
// nearest entry with ties to the earlier one, and every entry near a point, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "weapons/MonsterGrid.h"

namespace df::test {
namespace {

using Entry = MonsterField::Entry;

int ScanNearest(const std::vector<Entry>& entries, Vec3 pos, int skip, bool inViewOnly) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < int(entries.size()); ++i) {
        if (i == skip || (inViewOnly && !entries[size_t(i)].inView)) continue;
        const float distance = (entries[size_t(i)].position - pos).sqrMagnitude();
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

std::vector<int> ScanWithin(const std::vector<Entry>& entries, Vec3 pos, float radius) {
    std::vector<int> near;
    for (int i = 0; i < int(entries.size()); ++i)
        if (Vec3::Distance(entries[size_t(i)].position, pos) < radius) near.push_back(i);
    return near;
}

struct Field {
    const char* name;
    int count;
    float spread;   // half the side of the square the monsters stand in
    float cluster;  // most monsters crowd into a small patch of this half-size; 0 for none
    bool snapped;   // flat, on a coarse lattice, so many distances tie
    bool line = false;  // all on one row, so the grid is one cell deep
};

void PrintTo(const Field& field, std::ostream* out) { *out << field.name; }

class MonsterGridTest : public ::testing::TestWithParam<Field> {};

TEST_P(MonsterGridTest, AnswersLikeAScanOfTheWholeField) {
    const Field field = GetParam();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    auto coordinate = [&](float halfSide) {
        const float value = unit(random) * halfSide;
        return field.snapped ? float(int(value * 2)) / 2 : value;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < field.count; ++i) {
        const float half = field.cluster > 0 && i % 4 != 0 ? field.cluster : field.spread;
        const float z = field.line ? 0 : coordinate(half);
        const float y = field.snapped ? 0 : unit(random) * 0.1f;
        entries.push_back({{coordinate(half), y, z}, nullptr, i % 3 != 0});
    }
    MonsterGrid grid;
    grid.Build(entries);

    std::vector<int> candidates;
    for (int query = 0; query < 400; ++query) {
        // Points inside the field and well outside it on every side.
        const float around = std::max(field.spread, 1.0f) * 1.6f;
        // On a lattice, a point between four of its nodes is as near to each of them.
        const float between = field.snapped ? 0.25f : 0;
        const Vec3 pos{coordinate(around) + between, 0, coordinate(around) + between};
        const int skip = entries.empty() ? -1 : query % int(entries.size());
        const int nearest = grid.Nearest(pos, [&](const Entry& entry) { return &entry != &entries[size_t(skip)]; });
        EXPECT_EQ(nearest, ScanNearest(entries, pos, skip, false)) << field.name << " query " << query;
        const int nearestInView = grid.Nearest(pos, [](const Entry& entry) { return entry.inView; });
        EXPECT_EQ(nearestInView, ScanNearest(entries, pos, -1, true)) << field.name << " query " << query;

        const float radius = query % 2 ? 0.25f : field.spread * 0.3f;
        grid.Candidates(pos, radius, candidates);
        std::vector<int> within;
        for (int index : candidates)
            if (Vec3::Distance(entries[size_t(index)].position, pos) < radius) within.push_back(index);
        EXPECT_EQ(within, ScanWithin(entries, pos, radius)) << field.name << " query " << query;
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, MonsterGridTest,
                         ::testing::Values(Field{"one", 1, 5, 0, false}, Field{"two", 2, 5, 0, false},
                                           Field{"spread", 3000, 12, 0, false},
                                           Field{"clustered", 2000, 12, 0.3f, false},
                                           Field{"ties", 1500, 4, 0, true},
                                           Field{"one spot", 50, 0, 0, false},
                                           Field{"a line", 500, 8, 0, false, true}),
                         [](const ::testing::TestParamInfo<Field>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST(MonsterGridEmptyTest, FindsNothingInAnEmptyField) {
    const std::vector<Entry> entries;
    MonsterGrid grid;
    grid.Build(entries);
    EXPECT_EQ(grid.Nearest({1, 0, 1}, [](const Entry&) { return true; }), -1);
    std::vector<int> candidates{3};
    grid.Candidates({1, 0, 1}, 10, candidates);
    EXPECT_TRUE(candidates.empty());
}

TEST(MonsterGridEmptyTest, FindsNothingWhenNoEntryIsAccepted) {
    const std::vector<Entry> entries{{{1, 0, 1}, nullptr, false}, {{2, 0, 2}, nullptr, false}};
    MonsterGrid grid;
    grid.Build(entries);
    EXPECT_EQ(grid.Nearest({0, 0, 0}, [](const Entry& entry) { return entry.inView; }), -1);
}

}  // namespace
}  // namespace df::test
