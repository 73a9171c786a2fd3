/*
 * Holds the parts panel's wording for the kinds of part in one constant table and hands out a row
 * by kind. Texts and object names are plain data here, so the panel can treat the kinds alike. The
 * number in a list name does not follow the row order: the exhaust manifold's row comes ninth but
 * names Combo11, and the pipes after it name Combo9.
 */
#include "car/part_slots.h"

namespace sprintys {
namespace {

// clang-format off
constexpr auto partSlots = enumTable<PartSlot>({
    {PartKind::Engine, "Moottori", "Combo1", "Moottorit", "Irroita Moottorisi",
     "Moottori irroitettu ja lisätty osiin", "Irroita ensin vanha pannu"},
    {PartKind::CylinderHead, "kansi", "Combo2", "Kannet", "Irroita Kantesi",
     "Kansi irroitettu ja lisätty osiin", "Irroita ensin vanha kantesi"},
    {PartKind::Camshaft, "nokka", "Combo3", "Nokka-akselit", "Irroita Nokka-akselisi",
     "Nokka-akseli irroitettu ja lisätty osiin", "Irroita ensin vanha nokkasi"},
    {PartKind::FuelSystem, "kaasari", "Combo4", "Kaasuttimet", "Irroita Kaasutin/Ruiskutusjärjestelmäsi",
     "Kaasutinjärjestelmä irroitettu ja lisätty osiin", "Irroita ensin vanha kaasarisi"},
    {PartKind::Gearbox, "loota", "Combo5", "Vaihteistot", "Irroita Vaihteistosi",
     "Vaihteistosi irroitettu ja lisätty osiin", "Irroita ensin vanha lootasi"},
    {PartKind::RearAxle, "Perä", "Combo6", "Perät", "Irroita Peräsi (Takavetoisilla)",
     "Perä irroitettu ja lisätty osiin", "Irroita ensin vanha peräsi"},
    {PartKind::Turbocharger, "Turbo", "Combo7", "Turbot", "Irroita Turbo ahtimesi",
     "Turbo irroitettu ja lisätty osiin", "Irroita ensin vanha turbosi"},
    {PartKind::Intercooler, "Cooler", "Combo8", "Coolerit", "Irroita Turbon ilman Jäähdytin",
     "Cooleri irroitettu ja lisätty osiin", "Irroita ensin vanha coolerisi"},
    {PartKind::ExhaustManifold, "pakosarja", "Combo11", "Pakosarjat", "Irroita Pakosarjasi",
     "Pakosarja irroitettu ja lisätty osiin", "Irroita ensin vanha pakosarjasi"},
    {PartKind::ExhaustPipes, "putki", "Combo9", "Putkistot", "Irroita Putkistosi",
     "Putkisto irroitettu ja lisätty osiin", "Irroita ensin vanha putkistosi"},
    {PartKind::Rims, "vanteet", "Combo10", "Vanteet", "Irroita Vanteesi",
     "Vanteet irroitettu ja lisätty osiin", "Irroita ensin vanha vanteesi"},
    {PartKind::Tyres, "kumet", "Combo12", "Renkaat", "",
     "Kumet pyöräytetty vanteilta ja lisätty osiin", "Irroita ensin vanha kumesi"},
    {PartKind::IntakeManifold, "Imusarja", "Combo13", "Imusarjat", "Irroita imusarja",
     "Imusarja irroitettu ja lisätty osiin", ""},
});
// clang-format on

} // namespace

// Returns a reference into the constant table, valid for the whole run, so callers may keep it or
// its string views. An empty text has a meaning: the tyres have no tooltip, and the intake
// manifold has no refusal because a new one displaces the old.
const PartSlot& partSlot(PartKind kind) {
    return partSlots[kind];
}

} // namespace sprintys
