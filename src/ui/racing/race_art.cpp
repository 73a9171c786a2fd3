#include "ui/racing/race_art.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace sprintys::ui {

RaceArt::RaceArt() {
    // Two at a time: a page-sized picture takes a few times its size in memory while it is drawn and packed,
    // and the window in front keeps the rest of the processor.
    workers_.setMaxThreadCount(2);
}

RaceArt::Drawn RaceArt::drawPiece(const Piece& piece, bool pack) {
    QImage picture = piece.draw();
    if (!pack) {
        return {.picture = std::move(picture), .packed = {}, .size = {}, .format = {}, .ratio = 1};
    }
    QByteArray bytes = qCompress(picture.constBits(), picture.sizeInBytes(), 1);
    bytes.squeeze();
    return {.picture = {},
            .packed = std::move(bytes),
            .size = picture.size(),
            .format = picture.format(),
            .ratio = picture.devicePixelRatio()};
}

void RaceArt::drawAhead(const std::vector<Piece>& pieces) {
    QSet<QString> named;
    for (const Piece& piece : pieces) {
        named.insert(piece.key);
    }
    kept_.removeIf([&named](const auto& kept) { return !named.contains(kept.key()); });
    std::erase_if(unpacked_, [&named](const auto& kept) { return !named.contains(kept.first); });
    for (const Piece& piece : pieces) {
        if (kept_.contains(piece.key)) {
            continue;
        }
        auto promise = std::make_shared<std::promise<Drawn>>();
        auto begun = std::make_shared<std::atomic<bool>>(false);
        kept_.insert(piece.key, {.drawn = promise->get_future().share(), .begun = begun});
        // The small ones first, so that a race that starts at once waits for none of them.
        workers_.start(
            [promise, begun, piece] {
                if (!begun->exchange(true)) {
                    promise->set_value(drawPiece(piece, piece.packed));
                }
            },
            piece.packed ? 0 : 1);
    }
}

const QImage& RaceArt::picture(const Piece& piece) {
    if (const auto found = unpacked_.find(piece.key); found != unpacked_.end()) {
        return found->second;
    }
    auto kept = kept_.find(piece.key);
    if (kept == kept_.end() || !kept->begun->exchange(true)) {
        // Drawn here, and not packed: the page is waiting for it.
        std::promise<Drawn> now;
        now.set_value(drawPiece(piece, false));
        kept = kept_.insert(piece.key, {.drawn = now.get_future().share(),
                                        .begun = std::make_shared<std::atomic<bool>>(true)});
    }
    const Drawn& drawn = kept->drawn.get(); // waits for a worker that is drawing it
    if (!drawn.picture.isNull() || drawn.packed.isEmpty()) {
        return drawn.picture;
    }
    QImage unpacked(drawn.size, drawn.format);
    const QByteArray bytes = qUncompress(drawn.packed);
    std::copy_n(bytes.constData(), std::min(bytes.size(), unpacked.sizeInBytes()), unpacked.bits());
    unpacked.setDevicePixelRatio(drawn.ratio);
    return unpacked_.insert_or_assign(piece.key, std::move(unpacked)).first->second;
}

} // namespace sprintys::ui
