#include "ui/racing/race_art.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace sprintys::ui {

RaceArt::Paint::Paint(RaceArt& art, QSize page) : art_(art), page_(page) {
    art_.page_ = page;
}

RaceArt::Paint::~Paint() {
    // Only now, as what was handed out in the paint has been copied onto the screen.
    if (page_ != art_.keptFor_) {
        art_.keepOnlyFor(page_);
    }
}

RaceArt::RaceArt() {
    // Two at a time: a page-sized picture takes a few times its size in memory while it is drawn and packed,
    // and the window in front keeps the rest of the processor.
    workers_.setMaxThreadCount(2);
}

RaceArt::~RaceArt() {
    workers_.clear(); // the pool, destroyed first, then waits for the jobs under way
}

RaceArt::Drawn RaceArt::asDrawn(QImage picture) {
    return {.picture = std::move(picture), .packed = {}, .size = {}, .format = {}, .ratio = 1};
}

RaceArt::Drawn RaceArt::pack(const QImage& picture) {
    QByteArray bytes = qCompress(picture.constBits(), picture.sizeInBytes(), 1);
    bytes.squeeze();
    return {.picture = {},
            .packed = std::move(bytes),
            .size = picture.size(),
            .format = picture.format(),
            .ratio = picture.devicePixelRatio()};
}

std::weak_ptr<std::atomic<bool>> RaceArt::keep(const QString& key, std::shared_future<Drawn> drawn,
                                               bool begun, QSize page) {
    auto flag = std::make_shared<std::atomic<bool>>(begun);
    kept_.insert(key, {.drawn = std::move(drawn), .begun = flag, .page = page});
    return flag;
}

void RaceArt::keepOnlyFor(QSize page) {
    const auto before = kept_.size();
    kept_.removeIf([page](const auto& kept) { return kept.value().page != page; });
    std::erase_if(unpacked_, [this](const auto& kept) { return !kept_.contains(kept.first); });
    aheadKept_ = aheadKept_ && kept_.size() == before;
    keptFor_ = page;
}

void RaceArt::drawAhead(QSize page, const std::vector<Piece>& pieces) {
    QSet<QString> named;
    for (const Piece& piece : pieces) {
        named.insert(piece.key);
    }
    kept_.removeIf([&named](const auto& kept) { return !named.contains(kept.key()); });
    std::erase_if(unpacked_, [&named](const auto& kept) { return !named.contains(kept.first); });
    keptFor_ = page;
    aheadKept_ = true;
    for (const Piece& piece : pieces) {
        if (const auto kept = kept_.find(piece.key); kept != kept_.end()) {
            kept->page = page;
            continue;
        }
        auto promise = std::make_shared<std::promise<Drawn>>();
        auto wanted = keep(piece.key, promise->get_future().share(), false, page);
        // The small ones first, so that a race that starts at once waits for none of them.
        workers_.start(
            [promise, wanted, piece] {
                if (const Begun begun = wanted.lock(); begun && !begun->exchange(true)) {
                    QImage drawn = piece.draw();
                    promise->set_value(piece.packed ? pack(drawn) : asDrawn(std::move(drawn)));
                }
            },
            piece.packed ? 0 : 1);
    }
}

const QImage& RaceArt::picture(const Piece& piece) {
    auto kept = kept_.find(piece.key);
    if (kept != kept_.end()) {
        kept->page = page_;
    }
    if (const auto found = unpacked_.find(piece.key); found != unpacked_.end()) {
        return found->second;
    }
    if (kept == kept_.end() || !kept->begun->exchange(true)) {
        // Drawn here, as the page is waiting for it, and shown as it is drawn. A large one is kept packed,
        // packed on a worker, before the ones still to be drawn ahead.
        QImage drawn = piece.draw();
        if (piece.packed) {
            auto promise = std::make_shared<std::promise<Drawn>>();
            auto wanted = keep(piece.key, promise->get_future().share(), true, page_);
            workers_.start(
                [promise, wanted, drawn] {
                    if (!wanted.expired()) {
                        promise->set_value(pack(drawn));
                    }
                },
                1);
            return unpacked_.insert_or_assign(piece.key, std::move(drawn)).first->second;
        }
        std::promise<Drawn> now;
        now.set_value(asDrawn(std::move(drawn)));
        keep(piece.key, now.get_future().share(), true, page_);
        kept = kept_.find(piece.key);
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

std::map<QString, RaceArt::Held> RaceArt::held() const {
    std::map<QString, Held> held;
    for (auto kept = kept_.cbegin(); kept != kept_.cend(); ++kept) {
        const Drawn& drawn = kept->drawn.get();
        const auto unpacked = unpacked_.find(kept.key());
        held[kept.key()] = {.size = drawn.picture.isNull() ? drawn.size : drawn.picture.size(),
                            .unpacked = drawn.picture.sizeInBytes() +
                                        (unpacked != unpacked_.end() ? unpacked->second.sizeInBytes() : 0),
                            .packed = drawn.packed.size()};
    }
    return held;
}

} // namespace sprintys::ui
