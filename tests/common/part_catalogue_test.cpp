/*
 * Guards the parts table and its lookup: names are unique across kinds, must match to the letter,
 * and can be narrowed by a kind that has to match too.
 */
#include "common/part_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sprintys {
namespace {

TEST(PartCatalogue, HoldsEveryKindOnceByName) {
    EnumArray<PartKind, int> counts{};
    std::set<std::string_view> names;
    for (const Part& part : partCatalogue()) {
        ++counts[part.kind];
        EXPECT_TRUE(names.insert(part.name).second) << part.name;
        // Compares addresses: the lookup hands out the catalogue's own entry, not a copy.
        EXPECT_EQ(findPart(part.name), &part);
    }
    EXPECT_EQ(partCatalogue().size(), 152U);
    // Parts per kind, in the order of the enumeration; they add up to the 152 above.
    EXPECT_EQ(counts, (EnumArray<PartKind, int>{{33, 10, 9, 19, 10, 4, 8, 6, 7, 9, 14, 18, 5}}));
}

TEST(PartCatalogue, NamesAreExactAndTheInchMarkIsTheAcuteAccent) {
    EXPECT_NE(findPart("3´ Walker putkisto"), nullptr);
    EXPECT_EQ(findPart("3' Walker putkisto"), nullptr);
    EXPECT_EQ(findPart("kisa twinturbo"), nullptr);
    EXPECT_EQ(findPart("13´"), nullptr); // a stock rim set that no list sells
    // The name exists, but as a turbocharger, so asking for it as an intercooler finds nothing.
    EXPECT_EQ(findPart("Kisa TwinTurbo", PartKind::Intercooler), nullptr);

    const Part* turbo = findPart("Kisa TwinTurbo", PartKind::Turbocharger);
    ASSERT_NE(turbo, nullptr);
    EXPECT_EQ(turbo->price, 9000);
    EXPECT_EQ(turbo->resale, 7000);
}

} // namespace
} // namespace sprintys
