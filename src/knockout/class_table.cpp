/*
 * Holds the entry rules of the five car classes as constant data: the fee and power limit, the
 * cars admitted, and the texts shown to the player. classCompetition hands out one row;
 * chooseClass tests the car against the row's list, and enterChosenClass tests money and power
 * against its terms. A row keeps only a span over its list, so the lists are named constants that
 * live as long as the program.
 */
#include "knockout/classes.h"

namespace sprintys {

namespace {

using enum Vehicle;

// The organisers' own lists: they do not always agree with the dealer on which wheels a car drives.
constexpr std::array smallCars{
    FiatUno,    Mosse,          VolkswagenKupla,   Saab96,      Datsun100A, OpelKadettC, Lada,
    Mazda323,   VolkswagenGolf, OpelKadettGsi,     BmwRoadster, Fiat127,    MercedesA,   RenaultTipparellu,
    FordFiesta, MorrisMini,     VolkswagenGolfIII, RenaultClio};
// No model year is compared anywhere in the entry test: a car is historic by being named here. The
// lists may overlap, and a car may enter each class that names it: Mosse stands here, among the
// small cars and among the rear-drive ones.
constexpr std::array historicCars{Mosse,          VolkswagenKupla, Saab96,      FordHotRod,
                                  FordMercury,    ChevroletPickUp, FordMustang, PontiacFirebird60,
                                  ChevroletCoupe, JaguarRoadster,  MorrisMini,  VolvoAmazon,
                                  ShelbyGt500};
// Being named here is the whole test of front-wheel drive. No car stands in both this list and the
// next, and one that is in neither, such as MercedesA, is refused by both classes although the
// small cars take it.
constexpr std::array frontDriveCars{
    FiatUno,      Saab96,          Datsun100A, Mazda626,  VolkswagenGolf, FordOrion,      FordEscortRs,
    HondaPrelude, OpelKadettGsi,   Peugeot406, AudiA5,    Fiat127,        VolkswagenBora, RenaultTipparellu,
    Saab9000,     VolkswagenJetta, Talbot,     AlfaRomeo, FordFiesta,     MorrisMini,     VolkswagenGolfIII,
    RenaultClio,  SkodaOctavia};
// The refusal text also speaks of Funny Car and Top Fuel bodies, but admits has no separate test
// for them: what keeps a body out is that identifyCar yields no vehicle named here.
constexpr std::array rearDriveCars{Mosse,
                                   VolkswagenKupla,
                                   OpelKadettC,
                                   Lada,
                                   Mazda323,
                                   Volvo240,
                                   ChevyVan,
                                   MercedesBenz,
                                   FordHotRod,
                                   FordMercury,
                                   OpelManta,
                                   ChevroletPickUp,
                                   Bmw323,
                                   PontiacFirebird46,
                                   FordMustang,
                                   BmwRoadster,
                                   Porsche911,
                                   FerrariGto,
                                   DodgeViper,
                                   MercedesSlk,
                                   ToyotaCelicaSport,
                                   PontiacFirebird60,
                                   FordEscortMk1,
                                   ChevroletCoupe,
                                   Bmw523,
                                   PorscheRoadster,
                                   VolvoEstate,
                                   MercedesSport,
                                   DodgeChallenger,
                                   ToyotaPickUp,
                                   LamborghiniDiablo,
                                   ToyotaCelica,
                                   NissanTouringCar,
                                   JaguarRoadster,
                                   VolvoAmazon,
                                   ShelbyGt500};

// The pair in braces is the fee, then the highest power still admitted. The empty list of
// NaturallyAspirated does not shut everyone out: it makes admits test for a turbocharger instead
// of a model. Fee, limit and prize are also written out in the Finnish rules, and the prize that
// goes with them stands in the competition table, so a changed number has to be changed in each
// place.
constexpr auto classes = enumTable<ClassCompetition>({
    {CarClass::SmallCars,
     "Pikkuautojen luokka",
     {500, 200},
     smallCars,
     "Autosi on liian suurikokoinen kyseiseen luokkaan",
     "Pikkuautojen luokassa kisaillaan 40 hp-200 hp pikkuautoilla. Rajoituksena on painoraja, joka on 1100 "
     "Kg. Autoilla on myös kokoraja. Luokaan kuuluu 5 ajoa, joista kaikki on voitettava. Osallistuminen "
     "maksaa 500 ja voittopalkintona on 5000. Luokkaan voi osallistua ainakin seuraavilla autoilla : "
     "Renault, Mosse, Mini, Kadett c & gsi, Kupla, Lada, A-Mersu, Clio, BMW roadster, Golf 2 & 3, Fiesta, "
     "Fiat."},
    {CarClass::NaturallyAspirated,
     "Vapaasti hengittävät",
     {1000, 600},
     {},
     "Sinulla on turbo asennettuna, Tämä on vapaasti hengittävä luokka!!",
     "Vapaasti hengittävien luokassa kisaillaan ilman turboahtimia, luokassa on 600 hevosvoiman rajoitus. "
     "Sarjaan kuuluu 5 tipautus ajoa. Luokkaan osallistuminen maksaa 1000 ja voittopalkintona on 10.000. "
     "Voit osallistua kaikilla automalleilla"},
    {CarClass::Historic,
     "Historic luokka",
     {700, 300},
     historicCars,
     "Autosi on liian uusi luokkaan",
     "Historic luokassa ei ole muita rajoitteita, kuin auton ikä. Auton vuosimallin tulee olla alle "
     "70-luvun. Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen maksaa 700 ja "
     "voittopalkintona on 7000. Historic luokkaan voit osallistua ainakin seuraavilla malleilla : Mosse, "
     "Amazoni, Jaguar, Mini, Kupla, 96, Mercury & HotRod, Chevy pickup, Mustang, Shelby."},
    {CarClass::FrontDrive,
     "Etuvetoiset",
     {700, 200},
     frontDriveCars,
     "Autosi on takavetoinen! Tämä on etuvetoisten luokka.",
     "Etuvetoisten luokassa on etuveto rajoitus, alle 200 hp:n raja sekä kielto top-fuel sekä funnycar "
     "koreilta.  Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen maksaa 700 ja "
     "voittopalkintona on 7000"},
    {CarClass::RearDrive,
     "Takavetoiset",
     {700, 300},
     rearDriveCars,
     "Autosi on etuvetoinen, Funny Car tai Top Fuel. Luokka on tarkoitettu takavetoisille normaalikorisille "
     "autoille.",
     "Takavetoisten luokassa on takaveto rajoitus, alle 300 hp:n raja sekä kielto top-fuel ja funnycar "
     "koreilta.  Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen maksaa 700 ja "
     "voittopalkintona on 7000. Luokkaan voit osallistua kaikilla niillä joiden voimansiirto on takana"},
});

} // namespace

// The reference stays valid for the whole run, as do the texts and the list it leads to, so
// callers may keep it.
const ClassCompetition& classCompetition(CarClass carClass) {
    return classes[carClass];
}

} // namespace sprintys
