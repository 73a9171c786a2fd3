/*
 * Turns a sponsor into the path of its picture, without a file extension, by using the enumerator
 * as index into a constant table; the first entry gives "sponsors/esso".
 */
#include "ui/sponsor_pictures.h"

namespace sprintys::ui {

QString sponsorPicture(Sponsor sponsor) {
    // In the order of `Sponsor`.
    constexpr EnumArray<Sponsor, const char*> files{{{
        "esso",       "neste",   "tikkurila",   "finnair",   "sony",      "defa",  "cerwin_vega",
        "hifi_clubi", "pioneer", "v8_magazine", "nokia",     "valvoline", "lm",    "koff",
        "elf",        "jbl",     "champion",    "olvi",      "osaset",    "camel", "nbk",
        "taffel",     "west",    "marlboro",    "carlsberg", "mestari",
    }}};
    return QStringLiteral("sponsors/") + files[sponsor];
}

} // namespace sprintys::ui
