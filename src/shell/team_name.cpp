/*
 * An edit in the name box goes through typeTeamName to typedTeamName, which cuts it to size, and
 * what remains goes to renameTeam. There the name is stored in the career first and then looked up
 * in the table of codes. A match is handed to grant, which runs the entry's effect on the Game,
 * tells its message and sets the cheater mark. A caller may also enter at renameTeam directly,
 * where no length limit applies.
 */
#include "shell/team_name.h"

#include "common/text.h"
#include "economy/sponsors.h"

#include <algorithm>

namespace sprintys {
namespace {

using enum PartKind;

// What the parts code puts on sale for any car, whatever the car was sold with.
const EnumArray<PartKind, PartNames>& codeCarLists() {
    static const EnumArray<PartKind, PartNames> lists = [] {
        EnumArray<PartKind, PartNames> perCar;
        perCar[Engine] = {"2.5s-6", "2.5v-6",  "2.8s-6",  "3.0s-6",   "3.0v-6",  "3.5s-6", "3.5v-6",
                          "3.8s-6", "4.0v-6",  "4.2v-6",  "4.6v-8",   "5.0v-8",  "5.5v-8", "5.8v-8",
                          "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"};
        perCar[CylinderHead] = {"vakio kansi",  "8-venttiilinen", "12-venttiilinen",
                                "16-v twincam", "20-v twincam",   "24-v twincam",
                                "32-v twincam", "40-v twincam",   "48-v twincam"};
        perCar[FuelSystem] = {"vakio kaasari",         "45mm 1-k Weber",          "50mm 1-k Dellorto",
                              "30mm/30mm 2-k Solex",   "35mm/35mm 2-k Solex",     "38mm/38mm 2-k Weber",
                              "35mm/45mm 2-k Vajert",  "40mm/40mm 2-k Dellorto",  "2x35mm Solexin tuplat",
                              "2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku",
                              "1-piste ruisku",        "2-piste ruisku",          "4-piste ruisku",
                              "Kisa viritys ruisku"};
        perCar[Gearbox] = {"vakio laatikko", "automaatti", "3-v", "4-v",      "4-v Getrac", "5-v",
                           "5-v Getrac",     "5-v Sports", "6-v", "6-v Rally"};
        perCar[Turbocharger] = {
            "Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1", "Twinturbo",
            "Garretin twinturbo",      "Kisa TwinTurbo"};
        perCar[Intercooler] = {"Pieni cooler", "Normaali cooler", "Sports cooler",
                               "Iso cooler",   "Rally cooler",    "Tupla kisa Cooler"};
        return perCar;
    }();
    return lists;
}

/// Every part of the shared lists' kinds, also those that are still locked.
CarPartLists allFixedLists() {
    CarPartLists lists;
    for (const Part& part : partCatalogue()) {
        if (std::ranges::find(perCarKinds, part.kind) == perCarKinds.end() && part.kind != IntakeManifold) {
            lists[part.kind].emplace_back(part.name);
        }
    }
    return lists;
}

// Two stores are filled: the per-car kinds replace the lists of the career's car, the shared kinds
// those of the parts form. What the lists held before is replaced, not merged. The panel is shown
// last, when lists and headings are in place.
void fillAllPartLists(Game& game) {
    for (const PartKind kind : perCarKinds) {
        game.career.car.lists[kind] = codeCarLists()[kind];
    }
    const CarPartLists fixed = allFixedLists();
    for (const PartKind kind : {ExhaustPipes, Rims, Tyres, RearAxle, ExhaustManifold, Camshaft}) {
        game.partsForm.fixedLists[kind] = fixed[kind];
    }
    for (const PartKind kind : allOf<PartKind>()) {
        if (kind != IntakeManifold) {
            game.partsForm.listText[kind].clear(); // back to the list's own heading
        }
    }
    game.screen.show(Window::PartsPanel);
}

// Models are matched by their `box` name and offers are only switched on, so cars already on sale
// stay there and a name that fits no model does nothing. Opening the shop window is left to the
// effect.
void offerInShop(Game& game, std::initializer_list<std::string_view> boxes) {
    for (const CarModel& model : vehicleCatalogue()) {
        if (std::ranges::find(boxes, model.box) != boxes.end()) {
            game.shop.onOffer[model.id] = true;
        }
    }
}

void winTrophies(CareerState& career, std::initializer_list<Trophy> trophies) {
    for (const Trophy trophy : trophies) {
        career.trophies[trophy] = {.won = true, .shown = true};
    }
}

// Whether the effect itself already runs with the cheater mark set; No merely puts the mark off
// until the message has been told.
enum class MarkFirst : bool { No, Yes };

struct Code {
    std::array<std::string_view, 3> texts; // the unused ones empty
    void (*effect)(Game&);
    std::string_view message;
    MarkFirst markFirst = MarkFirst::No;
};

using enum Trophy;

// A text must equal the whole stored name, so it has to be in the files' letters and fit the name
// box. The search runs at every change of the name, so a text that begins another one would fire
// while the longer one is being typed.
const auto codes = std::to_array<Code>({
    {{"Sprintyskassa"},
     [](Game& game) { game.career.money = 100000; },
     "Sprintysajojen toiminta kassa nostettu..."},
    {{"Sprintysvaunu"},
     [](Game& game) {
         offerInShop(game, {"Picture35", "Picture88", "Picture75", "Picture74", "Picture33", "Picture36",
                            "Picture70", "Picture68", "Picture69", "Picture62", "Picture65", "Picture67",
                            "Picture72", "Picture73"});
         game.screen.show(Window::Shop);
     },
     "Sprintysautot lisätty listaan..",
     MarkFirst::Yes},
    {{"Sprintysmaalit"},
     [](Game& game) { game.career.standings.quarterMile.points = 100; },
     "Sadan pisteen johto lisätty"},
    {{"Sprintysvarat", "Sprintyskoneistoja"},
     fillAllPartLists,
     "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa kadota "
     "kunnes kirjoitat koodin uudestaan",
     MarkFirst::Yes},
    {{"Sprintysviilaus"},
     [](Game& game) {
         addMoney(game.career.money, 12250);
         for (const Machining work : allOf<Machining>()) {
             game.career.car.machining[work].done = true; // ticked by hand: nothing is bought or withdrawn
         }
         game.screen.show(Window::MachiningPanel);
     },
     "Kaikki työstöt lisätty, jopa mahdottomatkin.",
     MarkFirst::Yes},
    {{"Sprintysmaljakko"},
     [](Game& game) {
         winTrophies(game.career, {National, LongDistance, TopFuel});
     },
     "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty palkintohyllyyn."},
    {{"Sprintysvoitokset"},
     [](Game& game) {
         winTrophies(game.career, {NaturallyAspirated, FrontDrive, RearDrive, Historic, SmallCars});
     },
     "Osakilpailupokaalit lisätty"},
    {{"Sprintyskuppimaljat"}, [](Game& game) { winTrophies(game.career, {Cup}); }, ""},
    {{"Sprintyskuvio", "Sprintystukijoita"}, showChampionsSponsor, "Mestareiden sponsori lisätty"},
    {{"Sprintyskisa"},
     [](Game& game) { game.career.competitions.nationalCupOpen = true; },
     "Osallistuminen Cup kisoihin lisätty"},
    {{"Sprintyspolku", "Sprintysvelosi", "Sprintysmoottis"},
     [](Game& game) {
         offerInShop(game, {"Mopo"});
         game.screen.show(Window::Shop);
     },
     "Moottoripyörä lisätty kauppaan"},
    {{"Sprintyskyntokone"}, [](Game& game) { offerInShop(game, {"Traktori"}); }, "Traktori lisätty kauppaan"},
    {{"Sprintysrassit", "Sprintysniittaa", "Sprintysruohonaja"},
     [](Game& game) { offerInShop(game, {"Murre"}); },
     ""},
    {{"Sprintyskultamalja"}, [](Game& game) { winTrophies(game.career, {World}); }, ""},
    {{"Sprintyskovaääni", "Sprintysjyskeet"},
     [](Game& game) { game.career.car.accessories.hiFi = true; },
     "Soitin kiinni ja bassot asennettu takaluukkuun."},
    {{"Sprintyslisaosaset"},
     [](Game& game) {
         CarAccessories& fitted = game.career.car.accessories;
         fitted.dice = true;
         fitted.gauges = true;
         fitted.rallyWheel = true;
     },
     "Lisävarusteet asennettu autoon."},
});

void grant(Game& game, const Code& code) {
    if (code.markFirst == MarkFirst::Yes) {
        game.career.cheater = true;
    }
    code.effect(game);
    if (!code.message.empty()) {
        game.messages.tell(code.message);
    }
    // Entries without MarkFirst get their mark here; for the others it is set again, so the career
    // ends up marked whatever the effect did to the flag.
    game.career.cheater = true;
}

} // namespace

void renameTeam(Game& game, std::string name) { // NOLINT(misc-no-recursion): the wiped name is checked too
    // Converted before the comparison, so the name is compared in the form in which it is held. As
    // an unchanged name stops here, a code works again only after the name has been something
    // else.
    name = inFileAlphabet(name);
    if (name == game.career.teamName) {
        return;
    }
    game.career.teamName = std::move(name);
    const std::string& typed = game.career.teamName;
    // Every code starts with this word, so at the top level a code typed letter by letter dies here.
    if (typed == "Sprintys" && game.career.difficulty.number() == 2) {
        game.messages.tell("Vaikeimmalla tasolla eivät huijaukset toimi");
        return renameTeam(game, "");
    }
    for (const Code& code : codes) {
        // The table's unused texts are empty, so without the first test an empty name would match
        // every entry with a free slot, and the name wiped above would set off their effects.
        if (!typed.empty() && std::ranges::find(code.texts, typed) != code.texts.end()) {
            grant(game, code);
        }
    }
}

std::optional<std::string> typedTeamName(const TypedName& typed, std::string_view shown) {
    constexpr auto longest = static_cast<std::size_t>(longestTypedTeamName);
    std::string name = inFileAlphabet(typed.text); // a letter for a letter
    const std::size_t letters = characterCount(name);
    // Clamping gives from <= to <= letters: the default `putTo` becomes the end of the name, and
    // the unsigned `to - from` below cannot wrap.
    const std::size_t to = std::min(typed.putTo, letters);
    const std::size_t from = std::min(typed.putFrom, to);
    if (letters <= longest) {
        return name;
    }
    // With nothing put in, a name over the limit passes as long as it is no longer than the one
    // shown, so a 30-letter name can be cut down to 29.
    if (from == to) { // deleted from, or written back as it was
        return letters <= characterCount(shown) ? std::optional(std::move(name)) : std::nullopt;
    }
    // The room left for what was put in. With 5 letters pasted after 20, the name has 25, the
    // other letters are 25 - 5 = 20, and room is 2, which gives 22. If 3 letters replace 5 of a
    // 30-letter name, the other 25 are over the limit already; the inner min then makes room 0
    // instead of letting the subtraction wrap, and the edit is refused.
    const std::size_t room = longest - std::min(longest, letters - (to - from));
    if (room == 0) {
        return std::nullopt;
    }
    const std::string before = firstLetters(name, from);
    // firstLetters counts letters while substr counts bytes, so the cuts go by the byte sizes of
    // the pieces already taken.
    const std::string put = firstLetters(std::string_view(name).substr(before.size()), to - from);
    const std::string_view after = std::string_view(name).substr(before.size() + put.size());
    return concat(before, firstLetters(put, room), after);
}

// A refused edit leaves the career's name as it was, and no code is looked up.
void typeTeamName(Game& game, const TypedName& typed) {
    if (auto name = typedTeamName(typed, game.career.teamName)) {
        renameTeam(game, std::move(*name));
    }
}

} // namespace sprintys
