/*
 * Supplies the names of the rivals in a knock-out, as one list of first names and one of surnames
 * for each language. entrantNames chooses the pair by the kind of competition, and
 * drawKnockoutField joins a random pick from each. The blank that ends a first name is the only
 * separator, so a new first name needs one too. The lists live as long as the program, so the
 * spans handed out stay valid.
 */
#include "knockout/entrant_names.h"

namespace sprintys {

namespace {

// The count has to follow the list: one too small does not compile, but one too large does, and
// fills the rest with empty names that could then be drawn.
template <std::size_t Count>
using Names = std::array<std::string_view, Count>;

// Mikko is twice as common as the rest.
constexpr Names<26> finnishFirstNames{"Antti ", "Eero ",  "Hannu ",  "Heikki ", "Ilkka ", "Janne ", "Jari ",
                                      "Jukka ", "Kari ",  "Lauri ",  "Markku ", "Matti ", "Mikko ", "Olli ",
                                      "Pekka ", "Petri ", "Raimo ",  "Risto ",  "Sami ",  "Seppo ", "Tapio ",
                                      "Timo ",  "Tuula ", "Veikko ", "Ville ",  "Mikko "};
// No blank here: "Antti " and "Laine" join to "Antti Laine".
constexpr Names<23> finnishSurnames{"Aaltonen", "Heikkinen", "Heinonen", "Hiltunen", "Järvinen", "Kallio",
                                    "Kinnunen", "Korhonen",  "Koskinen", "Laine",    "Lehtonen", "Leppänen",
                                    "Manninen", "Mattila",   "Nieminen", "Ojala",    "Peltola",  "Rantanen",
                                    "Saarinen", "Salminen",  "Tuominen", "Turunen",  "Virtanen"};

constexpr Names<20> russianFirstNames{"Aleksei ", "Anatoli ", "Andrei ",  "Anton ",   "Boris ",
                                      "Dmitri ",  "Fjodor ",  "Gennadi ", "Grigori ", "Igor ",
                                      "Ivan ",    "Juri ",    "Leonid ",  "Maksim ",  "Mihail ",
                                      "Nikolai ", "Oleg ",    "Pavel ",   "Sergei ",  "Viktor "};
// The two picks are independent, so 20 first names and 20 surnames make 400 different rivals.
constexpr Names<20> russianSurnames{"Beljajev", "Fjodorov",  "Golubev",  "Ivanov",  "Kiseljov",
                                    "Kozlov",   "Kuznetsov", "Lebedev",  "Makarov", "Morozov",
                                    "Novikov",  "Orlov",     "Pavlov",   "Petrov",  "Popov",
                                    "Smirnov",  "Sokolov",   "Solovjov", "Volkov",  "Zaitsev"};

constexpr Names<21> germanFirstNames{"Andreas ", "Bernd ",   "Dieter ",  "Frank ", "Günter ", "Hans ",
                                     "Heinz ",   "Helmut ",  "Horst ",   "Jens ",  "Jürgen ", "Karl ",
                                     "Klaus ",   "Manfred ", "Otto ",    "Peter ", "Rolf ",   "Stefan ",
                                     "Uwe ",     "Werner ",  "Wolfgang "};
// One shorter than the first names, which does no harm: the lists are never read in step.
constexpr Names<20> germanSurnames{
    "Bauer", "Becker", "Braun",  "Fischer", "Hartmann", "Hoffmann", "Keller",    "Klein",  "Koch",  "Krüger",
    "Lange", "Meyer",  "Müller", "Neumann", "Richter",  "Schmidt",  "Schneider", "Wagner", "Weber", "Wolf"};

constexpr Names<21> frenchFirstNames{"Alain ",   "André ",    "Antoine ", "Bernard ", "Claude ",  "Daniel ",
                                     "Étienne ", "François ", "Gérard ",  "Henri ",   "Jacques ", "Jean ",
                                     "Louis ",   "Luc ",      "Marcel ",  "Michel ",  "Olivier ", "Pascal ",
                                     "Pierre ",  "René ",     "Yves "};
constexpr Names<24> frenchSurnames{"Bertrand", "Blanc",    "Bonnet",  "Dubois",   "Dupont",  "Durand",
                                   "Faure",    "Fournier", "Garnier", "Girard",   "Lambert", "Laurent",
                                   "Lefèvre",  "Leroy",    "Martin",  "Mercier",  "Moreau",  "Morel",
                                   "Perrin",   "Petit",    "Renard",  "Rousseau", "Roux",    "Vincent"};

constexpr Names<26> englishFirstNames{
    "Alan ", "Andrew ", "Bill ",  "Bob ",   "Brian ", "Charlie ", "Dave ", "Eddie ", "Frank ",
    "Gary ", "George ", "Harry ", "Jack ",  "James ", "Joe ",     "John ", "Keith ", "Larry ",
    "Mark ", "Mike ",   "Paul ",  "Peter ", "Ray ",   "Steve ",   "Tom ",  "Will "};
// Shared by three competitions, so a change here shows in England, in the U.S.A. and in the world
// final.
constexpr Names<23> englishSurnames{"Adams",   "Allen",  "Baker",  "Brown",  "Carter",  "Clark",
                                    "Cooper",  "Davies", "Evans",  "Green",  "Hall",    "Harris",
                                    "Johnson", "Miller", "Morgan", "Parker", "Roberts", "Smith",
                                    "Taylor",  "Turner", "Walker", "White",  "Wilson"};

} // namespace

// Returns two views and copies no names.
EntrantNameTable entrantNames(CompetitionKind kind) {
    using enum CompetitionKind;
    switch (kind) {
    case Russia: return {russianFirstNames, russianSurnames};
    case Germany: return {germanFirstNames, germanSurnames};
    case France: return {frenchFirstNames, frenchSurnames};
    case England:
    case Usa:
    case WorldFinal: return {englishFirstNames, englishSurnames};
    // The national cup and the five classes end up here. So does a kind added later without a case
    // of its own: it gets Finnish names and, because of the default, no compiler warning about a
    // missing case.
    default: return {finnishFirstNames, finnishSurnames};
    }
}

} // namespace sprintys
