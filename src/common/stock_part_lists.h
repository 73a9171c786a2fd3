/*
 * Holds the dealer's stock as compile-time arrays of part names, grouped by kind: engines, heads,
 * fuel systems, gearboxes, turbos and intercoolers. Each array is built by listOf, which takes the
 * length from the names written. The length is part of the type, so two lists of equal length have
 * the same type even when their names differ. Many lists differ from another by one or two names
 * or only in order, so compare them name by name before merging any. An edit reaches every vehicle
 * that shares the list.
 */
#pragma once

#include <array>
#include <string_view>

/// What the parts dealer sells for each vehicle, in the order that the player sees.
/// Vehicles share lists; each is named for the first vehicle of the catalogue that has it.
namespace sprintys::stock_part_lists {

// The braces at each call become an array of string views, from which Size is deduced: a call with
// one name gives a std::array of length 1. No count has to be kept in step when a name is added,
// but the type of the list changes with it.
template <std::size_t Size>
constexpr auto listOf(const std::string_view (&names)[Size]) { // NOLINT(*-avoid-c-arrays): deduces the length
    // Copies the views out of the argument, a temporary that ends with the full expression of the
    // call. The characters stay valid, as the views point at string literals, which last as long
    // as the program.
    return std::to_array(names);
}

// clang-format off
// Engines

inline constexpr auto chevroletCoupeEngines = listOf({
    "2.2s-6", "2.3s-6", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6",
    "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8"});
// chevroletCoupeEngines plus 7.0v-10. Sizes rise through the list, and where two engines share a
// size the s name comes before the v name.
inline constexpr auto jaguarRoadsterEngines = listOf({
    "2.2s-6", "2.3s-6", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6",
    "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10"});
// Only v engines, ten of them: chevroletCoupeEngines with every s name left out.
inline constexpr auto pontiacFirebird60Engines = listOf({
    "2.5v-6", "3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8"});
// jaguarRoadsterEngines from 2.5s-6 up: 18 names less 2.2s-6 and 2.3s-6 leaves 16.
inline constexpr auto shelbyGt500Engines = listOf({
    "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6",
    "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10"});
// Also 16 names, so of the same type as shelbyGt500Engines, yet not the same stock: 2.5s-5 comes
// in at the front and 7.0v-10 is gone. The compiler cannot tell the two apart.
inline constexpr auto fordMercuryEngines = listOf({
    "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6",
    "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8"});
// Sizes repeat here: 2.0 comes as s-4, s-5 and s-6, and 2.5 as s-5, s-6 and v-6. Only the whole
// name tells two engines apart.
inline constexpr auto volvoAmazonEngines = listOf({
    "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6",
    "2.5s-5", "2.5s-6", "2.5v-6"});
inline constexpr auto fordMustangEngines = listOf({
    "2.5v-6", "3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8",
    "7.0v-10"});
// Seven s-4 engines from 1.0 to 1.8. The lists for morrisMini, lawnmower and motorcycle are this
// run cut short; those for fiat127 and talbot carry it on.
inline constexpr auto mosseEngines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4"});
inline constexpr auto chevroletPickUpEngines = listOf({
    "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6",
    "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8"});
// The first five of mosseEngines; 1.7s-4 and 1.8s-4 are not sold.
inline constexpr auto morrisMiniEngines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4"});
inline constexpr auto fiat127Engines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4"});
inline constexpr auto talbotEngines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.2s-4"});
inline constexpr auto scaniaEngines = listOf({
    "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6", "4.6v-8",
    "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8"});
inline constexpr auto funnyCar70Engines = listOf({
    "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6",
    "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10"});
// Ends at 6.0v-8, two names before funnyCar70Engines does. It has 15 names, as
// chevroletPickUpEngines has, but starts at 2.5s-6 and not 2.5s-5.
inline constexpr auto funnyCar80Engines = listOf({
    "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6",
    "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8"});
// volkswagenJettaEngines and volkswagenBoraEngines open with these same twelve names and go on to
// larger ones.
inline constexpr auto volkswagenGolfEngines = listOf({
    "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4",
    "2.2s-6", "2.3s-6"});
// talbotEngines plus 2.2s-6 and 2.3s-6; neither 2.0s-5 nor 2.0s-6 is here.
inline constexpr auto toyotaPickUpEngines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.2s-4", "2.2s-6",
    "2.3s-6"});
inline constexpr auto mazda626Engines = listOf({
    "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6"});
// Reaches 3.5v-6 but lacks 2.0s-5, so it is not simply volkswagenGolfEngines with names added.
inline constexpr auto volkswagenGolfIIIEngines = listOf({
    "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-6", "2.2s-4", "2.2s-6",
    "2.3s-6", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6"});
inline constexpr auto fordEscortRsEngines = listOf({
    "1.3s-4", "1.6s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6"});
// Runs from 2.0s-4 to 5.8v-8. mercedesSportEngines stops two names earlier and mercedesSlkEngines
// goes one further, so the three differ only at the large end.
inline constexpr auto mercedesBenzEngines = listOf({
    "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6",
    "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8",
    "5.8v-8"});
inline constexpr auto hondaPreludeEngines = listOf({
    "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6", "2.5v-6",
    "2.8s-6"});
// volvoAmazonEngines plus four more, from 2.8s-6 to 3.5s-6: 13 and 4 make 17.
inline constexpr auto volvoEstateEngines = listOf({
    "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6",
    "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6"});
inline constexpr auto opelMantaEngines = listOf({
    "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-6", "2.2s-4", "2.2s-6",
    "2.3s-6", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6"});
// No other engine list starts so high: the smallest here is 3.0v-6.
inline constexpr auto chevyVanEngines = listOf({
    "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8",
    "6.0v-8"});
inline constexpr auto fordFiestaEngines = listOf({
    "1.3s-4", "1.6s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6"});
// Goes from 3.8s-6 straight to 4.6v-8, with no v-6 engine at all, so these 16 names are not the 16
// of fordMercuryEngines.
inline constexpr auto bmw323Engines = listOf({
    "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6",
    "2.8s-6", "3.0s-6", "3.5s-6", "3.8s-6", "4.6v-8", "5.0v-8"});
inline constexpr auto peugeot406Engines = listOf({
    "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6", "2.5v-6",
    "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6"});
inline constexpr auto bmw523Engines = listOf({
    "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6",
    "2.8s-6"});
inline constexpr auto volkswagenJettaEngines = listOf({
    "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4",
    "2.2s-6", "2.3s-6", "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6"});
// mercedesSlkEngines with 1.6s-4 and 1.8s-4 put in front: 22 and 2 make 24. There is no 1.7s-4
// between them.
inline constexpr auto audiA5Engines = listOf({
    "1.6s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-5", "2.5s-6",
    "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6", "4.6v-8",
    "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8"});
inline constexpr auto mercedesSportEngines = listOf({
    "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6",
    "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8"});
// talbotEngines without 1.0s-4. It has eight names, as fiat127Engines has, but a different first
// and last one.
inline constexpr auto alfaRomeoEngines = listOf({
    "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.2s-4"});
// Only s-4 and s-5 engines: 2.5s-5 follows 2.2s-4 directly, with no name ending in 6 between them.
inline constexpr auto mercedesAEngines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.2s-4",
    "2.5s-5"});
inline constexpr auto porscheRoadsterEngines = listOf({
    "2.2s-6", "2.3s-6", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6",
    "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8"});
inline constexpr auto volkswagenBoraEngines = listOf({
    "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4",
    "2.2s-6", "2.3s-6", "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6"});
// volkswagenGolfEngines without 2.0s-5, which makes it the first eleven names of
// volkswagenGolfIIIEngines.
inline constexpr auto skodaOctaviaEngines = listOf({
    "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-6", "2.2s-4", "2.2s-6",
    "2.3s-6"});
inline constexpr auto mercedesSlkEngines = listOf({
    "2.0s-4", "2.0s-5", "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6",
    "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8",
    "5.8v-8", "6.0v-8"});
inline constexpr auto ferrariGtoEngines = listOf({
    "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6",
    "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12"});
// ferrariGtoEngines plus 10.5v-12, the largest size in the engine lists.
inline constexpr auto touringCarEngines = listOf({
    "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6",
    "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"});
// The longest engine list, with 30 names, and the one that is not in order of size: the s engines
// all come first, then the v engines, so 3.8s-6 is followed by 2.5v-6. Code that took a later
// place to mean a larger engine would go wrong here.
inline constexpr auto riemukuplaEngines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.2s-4", "2.2s-6",
    "2.3s-6", "2.5s-6", "2.8s-6", "3.0s-6", "3.5s-6", "3.8s-6", "2.5v-6", "3.0v-6", "3.5v-6", "4.0v-6",
    "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"});
inline constexpr auto lawnmowerEngines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4"});
// Only s engines, from 1.2s-4 to 3.8s-6.
inline constexpr auto securityCarEngines = listOf({
    "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-6", "2.2s-4", "2.2s-6",
    "2.3s-6", "2.5s-6", "2.8s-6", "3.0s-6", "3.5s-6", "3.8s-6"});
// Only v engines: fordMustangEngines plus 8.0v-10 and 10.0v-12.
inline constexpr auto tractorEngines = listOf({
    "2.5v-6", "3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8",
    "7.0v-10", "8.0v-10", "10.0v-12"});
// The shortest engine list, the first four of mosseEngines.
inline constexpr auto motorcycleEngines = listOf({
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4"});

// Heads

inline constexpr auto chevroletCoupeHeads = listOf({
    "vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "24-v twincam", "32-v twincam"});
// In each head list vakio kansi comes first and the valve counts then rise. This one is
// chevroletCoupeHeads plus 40-v twincam.
inline constexpr auto jaguarRoadsterHeads = listOf({
    "vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "24-v twincam", "32-v twincam",
    "40-v twincam"});
// Six names, like chevroletCoupeHeads, but 20-v twincam is in and 8-venttiilinen is out. The same
// index can therefore mean another head: index 1 is 12-venttiilinen here and 8-venttiilinen there.
inline constexpr auto pontiacFirebird60Heads = listOf({
    "vakio kansi", "12-venttiilinen", "16-v twincam", "20-v twincam", "24-v twincam", "32-v twincam"});
inline constexpr auto shelbyGt500Heads = listOf({
    "vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam", "24-v twincam",
    "32-v twincam"});
// One of three lists with 10-venttiilinen, along with volvo240Heads and mercedesAHeads.
inline constexpr auto volvoAmazonHeads = listOf({
    "vakio kansi", "8-venttiilinen", "10-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam",
    "24-v twincam"});
inline constexpr auto fordMustangHeads = listOf({
    "vakio kansi", "12-venttiilinen", "16-v twincam", "20-v twincam", "24-v twincam", "32-v twincam",
    "40-v twincam"});
// The shortest head list: from 8-venttiilinen it goes straight to 16-v twincam.
inline constexpr auto mosseHeads = listOf({
    "vakio kansi", "8-venttiilinen", "16-v twincam"});
inline constexpr auto morrisMiniHeads = listOf({
    "vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam"});
inline constexpr auto volvo240Heads = listOf({
    "vakio kansi", "8-venttiilinen", "10-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam",
    "24-v twincam", "32-v twincam"});
// Eight names, as in volvo240Heads, which has 10-venttiilinen but no 40-v twincam.
inline constexpr auto funnyCar70Heads = listOf({
    "vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam", "24-v twincam",
    "32-v twincam", "40-v twincam"});
inline constexpr auto opelKadettCHeads = listOf({
    "vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "24-v twincam"});
// chevroletCoupeHeads without 8-venttiilinen, so it has five names like opelKadettCHeads but not
// the same five.
inline constexpr auto chevyVanHeads = listOf({
    "vakio kansi", "12-venttiilinen", "16-v twincam", "24-v twincam", "32-v twincam"});
inline constexpr auto mercedesAHeads = listOf({
    "vakio kansi", "8-venttiilinen", "10-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam"});
// jaguarRoadsterHeads plus 48-v twincam; 20-v twincam is in neither.
inline constexpr auto lamborghiniDiabloHeads = listOf({
    "vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "24-v twincam", "32-v twincam",
    "40-v twincam", "48-v twincam"});
// The longest head list. Of the head names in this section only 10-venttiilinen is absent.
inline constexpr auto topFuel1Heads = listOf({
    "vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam", "24-v twincam",
    "32-v twincam", "40-v twincam", "48-v twincam"});
inline constexpr auto tractorHeads = listOf({
    "vakio kansi", "12-venttiilinen", "16-v twincam", "20-v twincam", "24-v twincam", "32-v twincam",
    "40-v twincam", "48-v twincam"});

// Fuel systems

inline constexpr auto chevroletCoupeFuelSystems = listOf({
    "vakio kaasari", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku"});
// Thirteen names, as in chevroletCoupeFuelSystems, but without the 50mm 1-k Dellorto and with
// 4-piste ruisku at the end. Carburettors (kaasari) come before injections (ruisku) in each list
// that has both.
inline constexpr auto pontiacFirebird60FuelSystems = listOf({
    "vakio kaasari", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku", "4-piste ruisku"});
inline constexpr auto shelbyGt500FuelSystems = listOf({
    "vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex",
    "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat",
    "2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku",
    "4-piste ruisku"});
// Stops at vakio ruisku, the one injection sold here.
inline constexpr auto fordMercuryFuelSystems = listOf({
    "vakio kaasari", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku"});
// Has all five 1-k carburettors, 30mm to 50mm. The injections end at 2-piste ruisku.
inline constexpr auto volvoAmazonFuelSystems = listOf({
    "vakio kaasari", "30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert", "45mm 1-k Weber",
    "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku"});
inline constexpr auto fordMustangFuelSystems = listOf({
    "vakio kaasari", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku"});
// Carburettors only: volvoAmazonFuelSystems without its last three names, 17 less 3 being 14.
inline constexpr auto mosseFuelSystems = listOf({
    "vakio kaasari", "30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert", "45mm 1-k Weber",
    "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat"});
inline constexpr auto morrisMiniFuelSystems = listOf({
    "vakio kaasari", "30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert", "45mm 1-k Weber",
    "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku"});
// The longest fuel list, with every system of this section but Kisa viritys ruisku.
inline constexpr auto volvo240FuelSystems = listOf({
    "vakio kaasari", "30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert", "45mm 1-k Weber",
    "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku", "4-piste ruisku"});
inline constexpr auto scaniaFuelSystems = listOf({
    "vakio kaasari", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku"});
inline constexpr auto funnyCar80FuelSystems = listOf({
    "vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex",
    "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat",
    "2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku"});
// The one fuel list without 2x50mm Dellorton tuplat. It has 15 names, as morrisMiniFuelSystems
// has, so the length does not show the difference.
inline constexpr auto datsun100AFuelSystems = listOf({
    "vakio kaasari", "30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert", "45mm 1-k Weber",
    "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "vakio ruisku", "1-piste ruisku"});
inline constexpr auto mazda323FuelSystems = listOf({
    "vakio kaasari", "30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert", "45mm 1-k Weber",
    "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku"});
// volvo240FuelSystems without the 30mm and 35mm 1-k carburettors.
inline constexpr auto peugeot406FuelSystems = listOf({
    "vakio kaasari", "40mm 1-k Vajert", "45mm 1-k Weber", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex",
    "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto",
    "2x35mm Solexin tuplat", "2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku",
    "1-piste ruisku", "2-piste ruisku", "4-piste ruisku"});
inline constexpr auto porsche911FuelSystems = listOf({
    "vakio kaasari", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku", "4-piste ruisku"});
// shelbyGt500FuelSystems plus Kisa viritys ruisku, which no other list offers.
inline constexpr auto peugeot406RcFuelSystems = listOf({
    "vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex",
    "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat",
    "2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku",
    "4-piste ruisku", "Kisa viritys ruisku"});
// fordMercuryFuelSystems without vakio ruisku, so carburettors only.
inline constexpr auto tractorFuelSystems = listOf({
    "vakio kaasari", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
    "2x50mm Dellorton tuplat"});

// Gearboxes

inline constexpr auto chevroletCoupeGearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac", "5-v Sports"});
// The fullest gearbox list: each of the others leaves out one or more of these ten names.
inline constexpr auto jaguarRoadsterGearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac", "5-v Sports", "6-v",
    "6-v Rally"});
inline constexpr auto pontiacFirebird60Gearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac", "5-v Sports", "6-v"});
inline constexpr auto fordMercuryGearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v"});
// Five names, like morrisMiniGearboxes; the last is 5-v here and 4-v Getrac there.
inline constexpr auto mosseGearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v", "5-v"});
inline constexpr auto morrisMiniGearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac"});
inline constexpr auto saab96Gearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac"});
inline constexpr auto datsun100AGearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v", "5-v", "5-v Sports"});
// The shortest gearbox list. It and tractorGearboxes have no automaatti, so index 1 is 4-v here
// and 3-v there, where the other lists have automaatti.
inline constexpr auto fiatUnoGearboxes = listOf({
    "vakio laatikko", "4-v", "5-v"});
inline constexpr auto mazda626Gearboxes = listOf({
    "vakio laatikko", "automaatti", "4-v", "5-v", "5-v Sports", "6-v", "6-v Rally"});
// jaguarRoadsterGearboxes without 3-v.
inline constexpr auto nissanTouringCarGearboxes = listOf({
    "vakio laatikko", "automaatti", "4-v", "4-v Getrac", "5-v", "5-v Getrac", "5-v Sports", "6-v",
    "6-v Rally"});
inline constexpr auto lawnmowerGearboxes = listOf({
    "vakio laatikko", "automaatti", "3-v", "4-v"});
// mosseGearboxes without automaatti. It has four names, like lawnmowerGearboxes, but not the same
// four.
inline constexpr auto tractorGearboxes = listOf({
    "vakio laatikko", "3-v", "4-v", "5-v"});

// Turbos

inline constexpr auto chevroletCoupeTurbos = listOf({
    "Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1",
    "Twinturbo"});
// The turbo lists have no vakio entry, unlike the kinds above; each starts with Japanilainen
// pikkuturbo. This one is chevroletCoupeTurbos plus Garretin twinturbo.
inline constexpr auto jaguarRoadsterTurbos = listOf({
    "Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1",
    "Twinturbo", "Garretin twinturbo"});
inline constexpr auto pontiacFirebird60Turbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1", "Twinturbo"});
// Six names, as in chevroletCoupeTurbos, but with Garretin twinturbo and without Saksalainen
// turbo.
inline constexpr auto shelbyGt500Turbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1", "Twinturbo",
    "Garretin twinturbo"});
inline constexpr auto fordMercuryTurbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto"});
inline constexpr auto volvoAmazonTurbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "Garret 1", "Twinturbo"});
inline constexpr auto mosseTurbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "Garret 1"});
// One name still goes through listOf, so this is an array of length 1 and not a bare string view,
// and can be walked like the others.
inline constexpr auto morrisMiniTurbos = listOf({
    "Japanilainen pikkuturbo"});
inline constexpr auto fiat127Turbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo"});
inline constexpr auto volkswagenKuplaTurbos = listOf({
    "Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "Garret 1"});
inline constexpr auto funnyCar70Turbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1", "Twinturbo",
    "Garretin twinturbo", "Kisa TwinTurbo"});
// The same four turbos as volkswagenKuplaTurbos, but with Saksalainen turbo third, not second. The
// player sees the order, so merging the two would change what one of them shows.
inline constexpr auto volkswagenGolfTurbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "Saksalainen turbo", "Garret 1"});
inline constexpr auto volkswagenGolfIIITurbos = listOf({
    "Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "Garret 1", "Twinturbo",
    "Garretin twinturbo"});
inline constexpr auto hondaPreludeTurbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1"});
// The six turbos of volkswagenGolfIIITurbos in another order: Saksalainen turbo stands fourth,
// after Garret 1.
inline constexpr auto bmwRoadsterTurbos = listOf({
    "Japanilainen pikkuturbo", "Katepillarin turbo", "Garret 1", "Saksalainen turbo", "Twinturbo",
    "Garretin twinturbo"});
// Two names, like fiat127Turbos, but the second is Saksalainen turbo.
inline constexpr auto renaultClioTurbos = listOf({
    "Japanilainen pikkuturbo", "Saksalainen turbo"});
inline constexpr auto mercedesATurbos = listOf({
    "Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1"});
// Every turbo of this section: jaguarRoadsterTurbos plus Kisa TwinTurbo.
inline constexpr auto mantaFunnyCarTurbos = listOf({
    "Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1",
    "Twinturbo", "Garretin twinturbo", "Kisa TwinTurbo"});

// Intercoolers

inline constexpr auto chevroletCoupeIntercoolers = listOf({
    "Pieni cooler", "Normaali cooler", "Sports cooler", "Iso cooler", "Rally cooler"});
// The intercooler lists are one sequence cut at different lengths, from one name to six, so an
// index names the same cooler in each list that reaches it. This one stops before Rally cooler.
inline constexpr auto fordMercuryIntercoolers = listOf({
    "Pieni cooler", "Normaali cooler", "Sports cooler", "Iso cooler"});
inline constexpr auto mosseIntercoolers = listOf({
    "Pieni cooler", "Normaali cooler"});
inline constexpr auto morrisMiniIntercoolers = listOf({
    "Pieni cooler"});
inline constexpr auto volkswagenKuplaIntercoolers = listOf({
    "Pieni cooler", "Normaali cooler", "Sports cooler"});
// The full sequence; Tupla kisa Cooler is in this list alone. A new cooler put anywhere but at the
// end would shift the indices against the shorter lists.
inline constexpr auto touringCarIntercoolers = listOf({
    "Pieni cooler", "Normaali cooler", "Sports cooler", "Iso cooler", "Rally cooler", "Tupla kisa Cooler"});
// clang-format on

} // namespace sprintys::stock_part_lists
