/*
 * Random insertions and erasures are applied to an IndexedList and to a plain vector, which must
 * agree on order, positions and membership after each step. Both hold the same pointers, so items
 * are told apart by identity.
 */
#include "model/indexed_list.h"

#include <gtest/gtest.h>

#include <random>

namespace workbench {
namespace {

TEST(IndexedList, AgreesWithAVectorUnderRandomChanges) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    IndexedList<int> list;
    std::vector<std::shared_ptr<int>> plain, gone;
    for (int step = 0; step < 5000; ++step) {
        // A place equal to the size means appending, and nothing can be erased there.
        const size_t place = random() % (plain.size() + 1);
        if (place < plain.size() && random() % 5 < 2) {
            list.Erase(*plain[place]);
            gone.push_back(plain[place]);
            plain.erase(plain.begin() + place);
            for (const auto& erased : gone) ASSERT_FALSE(list.Contains(*erased));
            for (const auto& kept : plain) ASSERT_TRUE(list.Contains(*kept));
            continue;
        }
        list.Insert(place, *plain.insert(plain.begin() + place, std::make_shared<int>(step)));
        // Looking around the change catches stale positions. For place 0, place - 1 wraps to a
        // huge number, which the range check skips.
        for (const size_t probe : {place, place + 1, place, place - 1, size_t(random() % plain.size())}) {
            if (probe >= plain.size()) continue;
            ASSERT_EQ(list[probe], plain[probe]);
            ASSERT_EQ(list.IndexOf(*plain[probe]), probe);
        }
    }
    EXPECT_EQ(list.Items(), plain);

    // An erased item can come back, and a cleared list starts again.
    list.Insert(1, gone[0]);
    EXPECT_EQ(list.IndexOf(*gone[0]), 1u);
    list.Clear();
    EXPECT_FALSE(list.Contains(*plain[0]));
    list.Append(plain[0]);
    EXPECT_EQ(list.Items(), std::vector{plain[0]});
}

}  // namespace
}  // namespace workbench
