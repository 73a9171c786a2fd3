/*
 * Holds the table of things that only the magazine sells and finds them by name. The name is the
 * sole link between a spare and its entry, since the spares are stored as plain strings:
 * fitting.cpp looks up what fitting does and says, and part_lists.cpp the resale price. Renaming
 * an item here would leave a spare with the old name without an entry.
 */
#include "car/magazine_items.h"

#include <algorithm>

namespace sprintys {
namespace {

// clang-format off
constexpr auto items = std::to_array<MagazineItem>({
    {hiFiName, 1000, false, &CarAccessories::hiFi,
     "",
     "Kauppasit auto-hifi laitteistosi eteenpäin."},
    {"Sports mittaristo", 280, false, &CarAccessories::gauges,
     "Uudet mittarit asennettu.",
     ""},
    {"Ralli ratti & penkki", 600, false, &CarAccessories::rallyWheel,
     "Ralliratti ja kuppipenkit asennettu. Kyllä nyt kelpaa ajella näillä varusteilla.",
     ""},
    {"Nopat ja kuuset", 5, true, &CarAccessories::dice,
     "Kylläpä tuli hieno ja haisee oikeen amis autolle",
     "Miten joku viihtii maksaa tällasista??"},
    {"Paukkulaakerit", 15, true, nullptr,
     "Joku taas pisti sinua halvalla. Ei pakoputken paukkulaakereilla ole mitään virkaa!",
     "Kukahan idiootti nämäkin oikeen osti??"},
    {"Kampikammion valo", 10, true, nullptr,
     "Mikäs hemmetin valo se tällanen on? Ei tätä kyllä mihinkään saa asennettua!",
     "Saa nähdä kuka idiootti huomaa tulleensa kusetetuks??"},
    {"Kissanpentuja", 10, true, nullptr,
     "Ihan kivoja, mutta ei niitä konehuoneeseen voi laittaa!",
     "Myit juuri kissanpentusi pois."},
    {"Tekomännät", 0, false, nullptr,
     "Nämä tekomännät ovat tehty muovista, niillä ei tee yksinkertaisesti yhtään mitään!",
     "Myit juuri muovimäntäsi eteenpäin. Vahinko kiertään."},
});
// clang-format on

} // namespace

// The match is exact, case and spaces included. The result points into the constant table, so it
// stays valid after the spare itself is erased.
const MagazineItem* findMagazineItem(std::string_view name) {
    const auto* item = std::ranges::find(items, name, &MagazineItem::name);
    return item == items.end() ? nullptr : item;
}

} // namespace sprintys
