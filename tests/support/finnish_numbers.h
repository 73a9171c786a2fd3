#pragma once

#include <clocale>

namespace sprintys::testing {

/// The C library's numbers with a decimal comma while it lives, as Qt sets them up for a Finnish player.
class FinnishNumbers {
public:
    FinnishNumbers()
        : available_(std::setlocale(LC_NUMERIC, "fi_FI.UTF-8") || std::setlocale(LC_NUMERIC, "fi_FI")) {}
    ~FinnishNumbers() { std::setlocale(LC_NUMERIC, "C"); }
    FinnishNumbers(const FinnishNumbers&) = delete;
    FinnishNumbers& operator=(const FinnishNumbers&) = delete;

    bool available() const { return available_ && *std::localeconv()->decimal_point == ','; }

private:
    bool available_;
};

} // namespace sprintys::testing
