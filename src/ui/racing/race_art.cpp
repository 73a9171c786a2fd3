#include "ui/racing/race_art.h"

#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace sprintys::ui {

RaceArt::~RaceArt() {
    for (const std::shared_future<Drawn>& work : working_) {
        work.wait();
    }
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

void RaceArt::forgetFinished() {
    std::erase_if(working_, [](const std::shared_future<Drawn>& work) {
        return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void RaceArt::drawAhead(const std::vector<Piece>& pieces) {
    QSet<QString> named;
    for (const Piece& piece : pieces) {
        named.insert(piece.key);
    }
    kept_.removeIf([&named](const auto& kept) { return !named.contains(kept.key()); });
    std::erase_if(unpacked_, [&named](const auto& kept) { return !named.contains(kept.first); });
    forgetFinished();
    for (const Piece& piece : pieces) {
        if (kept_.contains(piece.key)) {
            continue;
        }
        auto promise = std::make_shared<std::promise<Drawn>>();
        std::shared_future<Drawn> work = promise->get_future().share();
        kept_.insert(piece.key, work);
        working_.push_back(work);
        QThreadPool::globalInstance()->start(
            [promise, piece] { promise->set_value(drawPiece(piece, piece.packed)); });
    }
}

const QImage& RaceArt::picture(const Piece& piece) {
    if (const auto found = unpacked_.find(piece.key); found != unpacked_.end()) {
        return found->second;
    }
    auto kept = kept_.find(piece.key);
    if (kept == kept_.end()) {
        // Not packed: the page is waiting for it.
        std::promise<Drawn> now;
        now.set_value(drawPiece(piece, false));
        kept = kept_.insert(piece.key, now.get_future().share());
    }
    const Drawn& drawn = kept->get(); // waits for a worker that is drawing it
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
