/*
 * Holds the fixed price list of car parts as one constant table and answers questions about it.
 * Callers either take a read-only view of the whole table or look up a single row by name,
 * optionally insisting on a kind. The lookup by kind builds on the lookup by name, so both match
 * names by the same rule. Nothing here changes after compilation: there is no setup call, no order
 * of calls to respect, and what is handed out points straight into the table.
 */
#include "common/part_catalogue.h"

#include <algorithm>

namespace sprintys {
namespace {

using enum PartKind;
using enum IntakeType;
using enum ManifoldType;
using enum RimMaterial;
using enum PartUnlock;

// clang-format off
// name, kind, price, resale, effect, traits
constexpr auto parts = std::to_array<Part>({
    {"1.0s-4",   Engine, 300,   100,   {.power = 45},                                {.cylinders = 4}},
    {"1.2s-4",   Engine, 400,   200,   {.power = 50, .thirst = 1},                   {.cylinders = 4}},
    {"1.3s-4",   Engine, 500,   300,   {.power = 55, .thirst = 2},                   {.cylinders = 4}},
    {"1.5s-4",   Engine, 600,   400,   {.power = 60, .thirst = 3},                   {.cylinders = 4}},
    {"1.6s-4",   Engine, 700,   500,   {.power = 65, .gearing = 0.1, .thirst = 4},   {.cylinders = 4}},
    {"1.7s-4",   Engine, 800,   600,   {.power = 70, .gearing = 0.1, .thirst = 5},   {.cylinders = 4}},
    {"1.8s-4",   Engine, 1000,  800,   {.power = 75, .gearing = 0.1, .thirst = 6},   {.cylinders = 4}},
    {"2.0s-4",   Engine, 1500,  1000,  {.power = 85, .gearing = 0.2, .thirst = 7},   {.cylinders = 4}},
    {"2.0s-5",   Engine, 1600,  1300,  {.power = 95, .gearing = 0.2, .thirst = 9},   {.cylinders = 5}},
    {"2.0s-6",   Engine, 1900,  1600,  {.power = 100, .gearing = 0.2, .thirst = 10}, {.cylinders = 6}},
    {"2.2s-4",   Engine, 1850,  1750,  {.power = 110, .gearing = 0.3, .thirst = 8},  {.cylinders = 4}},
    {"2.2s-6",   Engine, 2000,  1800,  {.power = 125, .gearing = 0.3, .thirst = 11}, {.cylinders = 6}},
    {"2.3s-6",   Engine, 2300,  2100,  {.power = 130, .gearing = 0.3, .thirst = 12}, {.cylinders = 6}},
    {"2.5s-5",   Engine, 2500,  2300,  {.power = 145, .gearing = 0.4, .thirst = 11}, {.cylinders = 5}},
    {"2.5s-6",   Engine, 3000,  2700,  {.power = 150, .gearing = 0.4, .thirst = 13}, {.cylinders = 6}},
    {"2.5v-6",   Engine, 3300,  3000,  {.power = 170, .gearing = 0.4, .thirst = 14}, {.cylinders = 6}},
    {"2.8s-6",   Engine, 3600,  3300,  {.power = 180, .gearing = 0.5, .thirst = 15}, {.cylinders = 6}},
    {"3.0s-6",   Engine, 4000,  3500,  {.power = 190, .gearing = 0.5, .thirst = 16}, {.cylinders = 6}},
    {"3.0v-6",   Engine, 4300,  4000,  {.power = 200, .gearing = 0.5, .thirst = 17}, {.cylinders = 6}},
    {"3.5s-6",   Engine, 4600,  4300,  {.power = 230, .gearing = 0.6, .thirst = 18}, {.cylinders = 6}},
    {"3.5v-6",   Engine, 5000,  4600,  {.power = 240, .gearing = 0.6, .thirst = 19}, {.cylinders = 6}},
    {"3.8s-6",   Engine, 5300,  5000,  {.power = 260, .gearing = 0.6, .thirst = 20}, {.cylinders = 6}},
    {"4.0v-6",   Engine, 5600,  5300,  {.power = 280, .gearing = 0.7, .thirst = 21}, {.cylinders = 6}},
    {"4.2v-6",   Engine, 6000,  5500,  {.power = 290, .gearing = 0.7, .thirst = 22}, {.cylinders = 6}},
    {"4.6v-8",   Engine, 6300,  6000,  {.power = 320, .gearing = 0.7, .thirst = 24}, {.cylinders = 8}},
    {"5.0v-8",   Engine, 6600,  6300,  {.power = 350, .gearing = 0.8, .thirst = 25}, {.cylinders = 8}},
    {"5.5v-8",   Engine, 7000,  6500,  {.power = 370, .gearing = 0.8, .thirst = 26}, {.cylinders = 8}},
    {"5.8v-8",   Engine, 7300,  7000,  {.power = 390, .gearing = 0.8, .thirst = 27}, {.cylinders = 8}},
    {"6.0v-8",   Engine, 7600,  7300,  {.power = 400, .gearing = 0.9, .thirst = 28}, {.cylinders = 8}},
    {"7.0v-10",  Engine, 8000,  7600,  {.power = 430, .gearing = 0.9, .thirst = 30}, {.cylinders = 10}},
    {"8.0v-10",  Engine, 9000,  8500,  {.power = 460, .gearing = 0.9, .thirst = 31}, {.cylinders = 10}},
    {"10.0v-12", Engine, 10000, 9000,  {.power = 500, .gearing = 1, .thirst = 33},   {.cylinders = 12}},
    {"10.5v-12", Engine, 12000, 11000, {.power = 550, .gearing = 1.1, .thirst = 34}, {.cylinders = 12}},

    {"vakio kansi",     CylinderHead, 100,  50,   {}},
    {"8-venttiilinen",  CylinderHead, 200,  100,  {.power = 2}},
    {"10-venttiilinen", CylinderHead, 300,  200,  {.power = 4}},
    {"12-venttiilinen", CylinderHead, 600,  300,  {.power = 6}},
    {"16-v twincam",    CylinderHead, 800,  700,  {.power = 9}},
    {"20-v twincam",    CylinderHead, 1000, 900,  {.power = 11}},
    {"24-v twincam",    CylinderHead, 1500, 1300, {.power = 13}},
    {"32-v twincam",    CylinderHead, 2000, 1700, {.power = 17}},
    {"40-v twincam",    CylinderHead, 4000, 3000, {.power = 25, .gearing = 0.1}},
    {"48-v twincam",    CylinderHead, 5000, 4000, {.power = 35, .gearing = 0.1}},

    {"vakio nokka",      Camshaft, 100,  40,   {}},
    {"180 nokka",        Camshaft, 300,  100,  {.power = 2, .thirst = 1}},
    {"200 nokka",        Camshaft, 500,  300,  {.power = 4, .thirst = 2}},
    {"230 sports nokka", Camshaft, 700,  500,  {.power = 7, .thirst = 3}},
    {"260 sports nokka", Camshaft, 900,  700,  {.power = 9, .thirst = 4}},
    {"290 ralli nokka",  Camshaft, 1200, 900,  {.power = 12, .thirst = 5}},
    {"320 ralli nokka",  Camshaft, 1500, 1000, {.power = 14, .thirst = 6}, {.unlock = TopDivisions}},
    {"350 ralli nokka",  Camshaft, 2000, 1500, {.power = 25, .thirst = 7}, {.unlock = NationalTitle}},
    {"400 super nokka",  Camshaft, 3000, 2000, {.power = 50, .thirst = 8}, {.unlock = Continuation}},

    {"vakio kaasari",           FuelSystem, 100,  20,   {},                          {.intake = Carburettor}},
    {"30mm 1-k Ping",           FuelSystem, 150,  50,   {.power = 1},                {.intake = Carburettor}},
    {"35mm 1-k Solex",          FuelSystem, 200,  80,   {.power = 2, .thirst = 1},   {.intake = Carburettor}},
    {"40mm 1-k Vajert",         FuelSystem, 300,  100,  {.power = 4, .thirst = 2},   {.intake = Carburettor}},
    {"45mm 1-k Weber",          FuelSystem, 400,  200,  {.power = 6, .thirst = 3},   {.intake = Carburettor}},
    {"50mm 1-k Dellorto",       FuelSystem, 550,  300,  {.power = 8, .thirst = 4},   {.intake = Carburettor}},
    {"30mm/30mm 2-k Solex",     FuelSystem, 500,  400,  {.power = 7, .thirst = 5},   {.intake = Carburettor}},
    {"35mm/35mm 2-k Solex",     FuelSystem, 600,  500,  {.power = 9, .thirst = 6},   {.intake = Carburettor}},
    {"38mm/38mm 2-k Weber",     FuelSystem, 700,  600,  {.power = 11, .thirst = 7},  {.intake = Carburettor}},
    {"35mm/45mm 2-k Vajert",    FuelSystem, 800,  700,  {.power = 13, .thirst = 8},  {.intake = Carburettor}},
    {"40mm/40mm 2-k Dellorto",  FuelSystem, 1000, 800,  {.power = 15, .thirst = 9},  {.intake = Carburettor}},
    {"2x35mm Solexin tuplat",   FuelSystem, 1200, 900,  {.power = 16, .thirst = 13}, {.intake = TwinCarburettors}},
    {"2x45mm Weberin tuplat",   FuelSystem, 1400, 1000, {.power = 18, .thirst = 14}, {.intake = TwinCarburettors}},
    {"2x50mm Dellorton tuplat", FuelSystem, 1600, 1200, {.power = 20, .thirst = 15}, {.intake = TwinCarburettors}},
    {"vakio ruisku",            FuelSystem, 2000, 1000, {.power = 15, .thirst = -1}, {.intake = Injection}},
    {"1-piste ruisku",          FuelSystem, 2300, 1800, {.power = 18},               {.intake = Injection}},
    {"2-piste ruisku",          FuelSystem, 2600, 2100, {.power = 20},               {.intake = Injection}},
    {"4-piste ruisku",          FuelSystem, 4000, 2500, {.power = 22, .thirst = 1},  {.intake = Injection}},
    {"Kisa viritys ruisku",     FuelSystem, 5000, 3000, {.power = 30, .thirst = 2},  {.intake = Injection}},

    {"vakio laatikko", Gearbox, 100,  60,   {.thirst = 1}},
    {"automaatti",     Gearbox, 150,  80,   {.thirst = 5}},
    {"3-v",            Gearbox, 200,  100,  {.power = 5, .thirst = 2}},
    {"4-v",            Gearbox, 300,  200,  {.gearing = 0.5}},
    {"4-v Getrac",     Gearbox, 600,  300,  {.gearing = 1}},
    {"5-v",            Gearbox, 800,  400,  {.gearing = 2}},
    {"5-v Getrac",     Gearbox, 1000, 500,  {.gearing = 3}},
    {"5-v Sports",     Gearbox, 2000, 700,  {.gearing = 4}},
    {"6-v",            Gearbox, 1800, 1000, {.gearing = 5}},
    {"6-v Rally",      Gearbox, 3000, 1500, {.gearing = 6}},

    {"vakio perä",       RearAxle, 100, 10,  {}},
    {"pitkävälitteinen", RearAxle, 150, 50,  {.power = 10, .gearing = -1, .thirst = 1}},
    {"lyhytvälitteinen", RearAxle, 300, 100, {.gearing = 0.5}},
    {"superlyhyt",       RearAxle, 500, 150, {.power = -10, .gearing = 1}},

    {"Japanilainen pikkuturbo", Turbocharger, 800,  400,  {.power = 10, .thirst = 3},                   {.highestBoostStep = 3}},
    {"Saksalainen turbo",       Turbocharger, 1000, 700,  {.power = 20, .thirst = 7},                   {.highestBoostStep = 4}},
    {"Katepillarin turbo",      Turbocharger, 1500, 1000, {.power = 30, .thirst = 10},                  {.highestBoostStep = 5}},
    {"GM:n remmiahto",          Turbocharger, 2000, 1500, {.power = 50, .thirst = 13},                  {.highestBoostStep = 5}},
    {"Garret 1",                Turbocharger, 3000, 2000, {.power = 60, .thirst = 16},                  {.highestBoostStep = 6}},
    {"Twinturbo",               Turbocharger, 5000, 3500, {.power = 90, .thirst = 20},                  {.highestBoostStep = 7}},
    {"Garretin twinturbo",      Turbocharger, 7000, 5000, {.power = 110, .gearing = 0.1, .thirst = 25}, {.highestBoostStep = 8}},
    {"Kisa TwinTurbo",          Turbocharger, 9000, 7000, {.power = 150, .gearing = 0.1, .thirst = 30}, {.highestBoostStep = 9}},

    {"Pieni cooler",      Intercooler, 500,  200,  {.power = 4}},
    {"Normaali cooler",   Intercooler, 1000, 500,  {.power = 8}},
    {"Sports cooler",     Intercooler, 1500, 1000, {.power = 12}},
    {"Iso cooler",        Intercooler, 2000, 1500, {.power = 16}},
    {"Rally cooler",      Intercooler, 3000, 2000, {.power = 20}},
    {"Tupla kisa Cooler", Intercooler, 4000, 3000, {.power = 35}},

    {"vakio sarja",       ExhaustManifold, 100,  50,   {}},
    {"Ruiskun pakosarja", ExhaustManifold, 500,  200,  {.power = 1},  {.manifold = ForInjection}},
    {"Turbon pakosarja",  ExhaustManifold, 800,  450,  {.power = 1},  {.manifold = ForTurbo}},
    {"Amis Peltisarja",   ExhaustManifold, 1000, 500,  {.power = 3},  {.manifold = SheetMetal}},
    {"Tehdas Peltisarja", ExhaustManifold, 1500, 1000, {.power = 6},  {.manifold = SheetMetal}},
    {"Sports Peltisarja", ExhaustManifold, 2000, 1500, {.power = 9},  {.manifold = SheetMetal}},
    {"Ralli Peltisarja",  ExhaustManifold, 3000, 2500, {.power = 12}, {.manifold = SheetMetal, .unlock = Continuation}},

    {"vakio putkisto",          ExhaustPipes, 100, 10,  {}},
    {"3´ Walker putkisto",      ExhaustPipes, 200, 50,  {.power = 1}},
    {"3.5´ Martelius putkisto", ExhaustPipes, 300, 100, {.power = 2}},
    {"4´ Simons putkisto",      ExhaustPipes, 400, 200, {.power = 4, .thirst = 1}},
    {"4.5´ Remus putkisto",     ExhaustPipes, 500, 300, {.power = 6, .thirst = 2}},
    {"2.5´x2 Walker",           ExhaustPipes, 450, 350, {.power = 3, .thirst = 3}},
    {"3´x2 Martelius",          ExhaustPipes, 550, 450, {.power = 5, .thirst = 4}},
    {"3.5´x2 Simons",           ExhaustPipes, 700, 500, {.power = 7, .thirst = 5}},
    {"4´x2 Remus",              ExhaustPipes, 900, 600, {.power = 9, .thirst = 6}},

    {"12´-Peltivanteet", Rims, 100,  80,   {.power = -10, .gearing = 0.8}},
    {"13´-Peltivanteet", Rims, 200,  100,  {.power = -5, .gearing = 0.3}},
    {"13´-Aluvanteet",   Rims, 1000, 800,  {.power = -2, .gearing = 0.2}, {.rims = Alloy}},
    {"14´-Peltivanteet", Rims, 300,  150,  {}},
    {"14´-Aluvanteet",   Rims, 1100, 1000, {.power = 1},                  {.rims = Alloy}},
    {"15´-Peltivanteet", Rims, 400,  200,  {.power = 2, .gearing = -0.5}},
    {"15´-Aluvanteet",   Rims, 1200, 1100, {.power = 2, .gearing = -0.3}, {.rims = Alloy}},
    {"16´-Aluvanteet",   Rims, 1500, 1400, {.power = 3, .gearing = -0.6}, {.rims = Alloy}},
    {"17´-Aluvanteet",   Rims, 1800, 1700, {.power = 5, .gearing = -1},   {.rims = Alloy}},
    {"12´-Hiilikuitu",   Rims, 4000, 3800, {.power = -10, .gearing = 1},  {.rims = Carbon, .unlock = Continuation}},
    {"13´-Hiilikuitu",   Rims, 2000, 1900, {.power = -1, .gearing = 0.8}, {.rims = Carbon}},
    {"14´-Hiilikuitu",   Rims, 2250, 2150, {.gearing = 0.5},              {.rims = Carbon}},
    {"15´-Hiilikuitu",   Rims, 2500, 2400, {.power = 7, .gearing = 0.3},  {.rims = Carbon}},
    {"16´-Hiilikuitu",   Rims, 3000, 2900, {.power = 8},                  {.rims = Carbon}},

    {"Elokuva Renkaat",   Tyres, 10,   0,    {.grip = -10}, {.tyreLife = 8, .markWidth = 60, .flatResale = true}},
    {"vakio kumet",       Tyres, 100,  5,    {.grip = -5},  {.tyreLife = 14, .markWidth = 60}},
    {"145 Normaalikumet", Tyres, 150,  20,   {.grip = -4},  {.tyreLife = 16, .markWidth = 60}},
    {"145 Slicksikumet",  Tyres, 200,  50,   {.grip = -3},  {.tyreLife = 15, .markWidth = 60}},
    {"165 Normaalikumet", Tyres, 250,  80,   {.grip = -2},  {.tyreLife = 17, .markWidth = 75}},
    {"165 Slicksikumet",  Tyres, 300,  100,  {.grip = -1},  {.tyreLife = 16, .markWidth = 75}},
    {"185 Normaalikumet", Tyres, 350,  150,  {},            {.tyreLife = 18, .markWidth = 75}},
    {"185 Slicksikumet",  Tyres, 400,  200,  {.grip = 1},   {.tyreLife = 17, .markWidth = 75}},
    {"205 Normaalikumet", Tyres, 500,  300,  {.grip = 2},   {.tyreLife = 19, .markWidth = 75}},
    {"205 Slicksikumet",  Tyres, 600,  400,  {.grip = 3},   {.tyreLife = 18, .markWidth = 75}},
    {"225 Normaalikumet", Tyres, 700,  500,  {.grip = 4},   {.tyreLife = 20, .markWidth = 90}},
    {"225 Slicksikumet",  Tyres, 800,  600,  {.grip = 5},   {.tyreLife = 19, .markWidth = 90}},
    {"255 Normaalikumet", Tyres, 900,  700,  {.grip = 6},   {.tyreLife = 21, .markWidth = 90}},
    {"255 Slicksikumet",  Tyres, 1000, 800,  {.grip = 7},   {.tyreLife = 20, .markWidth = 90}},
    {"285 Slicksikumet",  Tyres, 1100, 900,  {.grip = 8},   {.tyreLife = 20, .markWidth = 100}},
    {"285 Pehmeäseos",    Tyres, 1200, 1000, {.grip = 9},   {.tyreLife = 19, .markWidth = 100}},
    {"305 Slicksikumet",  Tyres, 1350, 1100, {.grip = 10},  {.tyreLife = 21, .markWidth = 100}},
    {"305 Pehmeäseos",    Tyres, 1500, 1200, {.grip = 11},  {.tyreLife = 19, .markWidth = 100}},

    {"vakio imusarja",        IntakeManifold, 100,  40,  {}},
    {"imusarja tuplille",     IntakeManifold, 300,  200, {.power = 1}},
    {"turbon imusarja",       IntakeManifold, 500,  350, {.power = 2}},
    {"ruiskun imusarja",      IntakeManifold, 500,  350, {.power = 2}},
    {"ruiskuturbon imusarja", IntakeManifold, 1000, 800, {.power = 4, .thirst = 2}},
});
// clang-format on

} // namespace

// A caller that wants one kind can filter on `kind`, since the rows of a kind stand together and
// the blocks follow the order of `PartKind`, from engines to intake manifolds. Within a block the
// order is not strictly by price: the gearbox "5-v Sports" at 2000 comes before "6-v" at 1800, so
// sorting or searching by price needs a copy. Rows locked behind a `PartUnlock` are included too,
// and it is for the caller to look at `traits.unlock`.
PartCatalogue partCatalogue() {
    // The array converts to a span without copying a row. Its length is deduced from the
    // initialiser and travels with the span, so a new row needs no count changed here. The table
    // has static storage, so the view may be kept for as long as the program runs, and because it
    // is a compile-time constant it is already filled when other static objects are being
    // initialised. The elements are const: a price or effect that varies during play must be kept
    // elsewhere.
    return parts;
}

// Cars keep their fitted parts and spares as names, and this is the step from such a name back to
// price, effect and traits. Renaming a row therefore cuts off every name stored under the old
// spelling, which then gives null. An empty slot's name gives null as well, since no row has an
// empty name. The argument is only read during the call, so a temporary string will do, while the
// returned row stays valid for the whole run. Do not delete it.
const Part* findPart(std::string_view name) {
    // A linear scan, because the rows are ordered by kind and not by name, which rules out a
    // binary search. The projection makes it compare only the names. A name must match whole and
    // byte for byte: "5-v" does not stop at "5-v Sports", and a different case misses. Names such
    // as "vakio perä" hold letters outside ASCII, so the caller's text must be in the same
    // encoding as this source. Should two rows share a name, the first would win and the second
    // could not be reached, so names must be unique across all kinds.
    const auto* part = std::ranges::find(parts, name, &Part::name);
    // A failed search yields the end position, one past the last row, which must not be
    // dereferenced; turning it into null gives callers a plain test. For example, "1.3s-4" is
    // matched at the third row and returns its address, so the caller reads a price of 500 and a
    // power of 55, whereas "1.4s-4" runs through the whole table and returns null. On success the
    // address is that of the table's own row, so two lookups of the same name give equal pointers.
    return part == parts.end() ? nullptr : part;
}

// For callers that already know which slot they are dealing with, so that a name of the wrong sort
// cannot be taken for a fitting part. Without the check a tyre asked for as an engine would come
// back as a valid row whose `cylinders` is 0, because traits that a row does not set keep their
// defaults. A null result does not tell an unknown name from a name of another kind; call the
// overload without a kind to tell them apart.
const Part* findPart(std::string_view name, PartKind kind) {
    // The name alone decides which row is examined; the kind is not used to go on searching. This
    // relies on names being unique over the whole table: if a camshaft were given the name of an
    // earlier cylinder head, the head would be found here and the camshaft reported as null,
    // though it is listed.
    const Part* part = findPart(name);
    // The pointer is tested first, and `&&` stops there when it is null, so `kind` is never read
    // through a null pointer. Take "vakio kansi": asked for as a `CylinderHead` it passes both
    // tests and the row is returned, but asked for as a `Camshaft` the row is found, its kind
    // differs and the result is null. The unlock condition plays no part, so "400 super nokka" is
    // found as a camshaft whether or not the player has reached it.
    return part && part->kind == kind ? part : nullptr;
}

} // namespace sprintys
