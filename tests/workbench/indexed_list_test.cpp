#include "model/indexed_list.h"

#include <gtest/gtest.h>

#include <random>

namespace workbench {
namespace {

TEST(IndexedList, AgreesWithAVectorUnderRandomChanges) {
    std::mt19937 random(1);
    IndexedList<int> list;
    std::vector<std::shared_ptr<int>> plain;
    for (int step = 0; step < 5000; ++step) {
        const size_t place = random() % (plain.size() + 1);
        if (place < plain.size() && random() % 5 < 2) {
            list.Erase(*plain[place]);
            plain.erase(plain.begin() + place);
            continue;
        }
        list.Insert(place, *plain.insert(plain.begin() + place, std::make_shared<int>(step)));
        for (const size_t probe : {place, place + 1, place, place - 1, size_t(random() % plain.size())}) {
            if (probe >= plain.size()) continue;
            ASSERT_EQ(list[probe], plain[probe]);
            ASSERT_EQ(list.IndexOf(*plain[probe]), probe);
        }
    }
    EXPECT_EQ(list.Items(), plain);
}

}  // namespace
}  // namespace workbench
