#pragma once

#include "common/enums.h"
#include "common/numbers.h"
#include "common/vehicle.h"

#include <optional>

namespace sprintys {

/// In the order of the saved game's sticker numbers.
enum class Sponsor : std::uint8_t {
    Esso,
    Neste,
    Tikkurila,
    Finnair,
    Sony,
    Defa,
    CerwinVega,
    HiFiClubi,
    Pioneer,
    V8Magazine,
    Nokia,
    Valvoline,
    LAndM,
    Koff,
    Elf,
    Jbl,
    Champion,
    Olvi,
    Osaset,
    Camel,
    Nbk,
    Taffel,
    West,
    Marlboro,
    Carlsberg,
    Mestari,
};
template <>
inline constexpr std::size_t enumCount<Sponsor> = 26;

struct SponsorContract {
    double fee = 0; // mk a race, exactly as offered: it may have decimals and may be negative
    std::optional<Sponsor> sticker;
    bool operator==(const SponsorContract&) const = default;
};

struct FuelSupply {
    static constexpr int tankSize = 2220;

    double used = 1005;
    bool contract = false;
    int nitrousShots = 0;

    bool isEmpty() const { return used >= tankSize; }
    bool operator==(const FuelSupply&) const = default;
};

/// The most money, or debt, either way. A saved game keeps every markka up to it.
inline constexpr Markka mostMoney = 999'999'999'999'999;

/// Pays `amount` into the money or the debt, or takes it out when it is negative, stopping at `mostMoney`.
inline void addMoney(Markka& account, Markka amount) {
    account = addWithin(account, amount, -mostMoney, mostMoney);
}

struct Loan {
    Markka debt = 0;
    bool operator==(const Loan&) const = default;
};

enum class Side : std::uint8_t { Left, Right };
template <>
inline constexpr std::size_t enumCount<Side> = 2;

struct CouponCar {
    std::optional<Vehicle> vehicle;
    int odds = 0; // hundredths
    bool operator==(const CouponCar&) const = default;
};

struct CouponRow {
    EnumArray<Side, CouponCar> cars;
    std::optional<Side> pick;
    bool operator==(const CouponRow&) const = default;
};

struct BettingCoupon {
    std::array<CouponRow, 5> rows;
    Markka stake = 100;
    bool dealt = false; // since the last league race
    bool handedIn = false;
    bool operator==(const BettingCoupon&) const = default;
};

} // namespace sprintys
