/*
 * Tells the knock-out competitions apart by constant rows and translates car classes and tour
 * rounds to and from CompetitionKind. The translations are sums of enum positions, so the classes
 * and the rounds must each stay consecutive in CompetitionKind, in the order of their own enums.
 * openUnwonCompetitions uses them to find the trophy that decides whether a class stays closed.
 */
#include "knockout/competition_table.h"

namespace sprintys {

namespace {

using enum CompetitionKind;

// The prize is repeated as text in the congratulation, so the two have to be changed together.
constexpr auto competitions = enumTable<Competition>({
    {NationalCup, "SprintysCup sijoitustaulukko", 10000, Trophy::Cup,
     "Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali."},
    {SmallCars, "Pikkuautojen sijoitustaulukko", 5000, Trophy::SmallCars,
     "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000"},
    {NaturallyAspirated, "Vapaasti hengittävien sijoitustaulukko", 10000, Trophy::NaturallyAspirated,
     "Onneksi olkoon, voitit vapaasti hengittävien luokan, Voittosumma : 10.000"},
    {Historic, "Historic luokan sijoitustaulukko", 7000, Trophy::Historic,
     "Onneksi olkoon, voitit historic luokan, Voittosumma : 7000"},
    {FrontDrive, "Etuvetoisten luokan sijoitustaulukko", 7000, Trophy::FrontDrive,
     "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000"},
    {RearDrive, "Takavetoisten luokan sijoitustaulukko", 7000, Trophy::RearDrive,
     "Onneksi olkoon, voitit takavetoisten luokan. Voittosumma : 7000"},
    {Usa, "U.S.A:n osakilpailun sijoitustaulukko", 5000, std::nullopt,
     "Onneksi olkoon, voitit Yhdysvaltojen cupin osakilpailun. Voittosumma : 5000"},
    {England, "Englannin osakilpailun sijoitustaulukko", 5000, std::nullopt,
     "Onneksi olkoon, voitit Englannin cupin osakilpailun. Voittosumma : 5000"},
    {Germany, "Saksan osakilpailun sijoitustaulukko", 5000, std::nullopt,
     "Onneksi olkoon, voitit Saksan cupin osakilpailun. Voittosumma : 5000"},
    {France, "Ranskan osakilpailun sijoitustaulukko", 5000, std::nullopt,
     "Onneksi olkoon, voitit Ranskan cupin osakilpailun. Voittosumma : 5000"},
    {Russia, "Venäjän osakilpailun sijoitustaulukko", 5000, std::nullopt,
     "Onneksi olkoon, voitit Venäjän cupin osakilpailun. Voittosumma : 5000"},
    {WorldFinal, "Maailmanmestaruus cupin sijoitustaulukko", 50000, Trophy::World,
     "Onneksi olkoon todella paljon, voitit sprintyskilpailun maailmanmestaruuden. Voittosumma : 50000. Olet "
     "vuoden kuuluisin sprintyskuljettaja!!"},
});

} // namespace

const Competition& competition(CompetitionKind kind) {
    return competitions[kind];
}

CompetitionKind kindOf(CarClass carClass) {
    // The class at index 0 gives SmallCars, the one at index 1 the kind right after it.
    return static_cast<CompetitionKind>(indexOf(SmallCars) + indexOf(carClass));
}

CompetitionKind kindOf(WorldTourRound round) {
    return static_cast<CompetitionKind>(indexOf(Usa) + indexOf(round));
}

std::optional<WorldTourRound> roundOf(CompetitionKind kind) {
    // Each kind from Usa onward is taken for a round, so one that is no round has to stand before
    // it.
    if (kind < Usa) {
        return std::nullopt;
    }
    return static_cast<WorldTourRound>(indexOf(kind) - indexOf(Usa));
}

void openUnwonCompetitions(CareerState& career) {
    const auto isWon = [&career](CompetitionKind kind) {
        const std::optional<Trophy> trophy = competitions[kind].trophy;
        // A competition without a trophy counts as not won.
        return trophy && career.trophies[*trophy].won;
    };
    for (const CarClass carClass : allOf<CarClass>()) {
        // This can only open: a closed class stays closed if its trophy is won, and an open one
        // stays open either way.
        career.competitions.classClosed[carClass] &= isWon(kindOf(carClass));
    }
    career.competitions.worldTourClosed &= isWon(WorldFinal);
}

} // namespace sprintys
