#pragma once

#include "common/vehicle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sprintys {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

/// A picture from a bitmap file: rows of 0xAARRGGBB, top first.
struct Bitmap {
    Size size;
    std::vector<std::uint32_t> pixels;
};

/// A car's picture is also its identity. Two loads of the same file are two different cars.
class CarPicture {
public:
    CarPicture() = default;
    CarPicture(Vehicle vehicle) : source_(vehicle) {} // NOLINT(*-explicit-*): a vehicle is its picture
    explicit CarPicture(Bitmap bitmap) : source_(std::make_shared<const Bitmap>(std::move(bitmap))) {}

    bool empty() const { return std::holds_alternative<std::monostate>(source_); }

    /// Null unless the picture came from a file.
    const Bitmap* bitmap() const;

    /// In pixels. A bitmap larger than the largest vehicle is scaled down to that.
    Size size() const;

    bool operator==(const CarPicture&) const = default;

    friend std::optional<Vehicle> identifyCar(const CarPicture& picture);

private:
    std::variant<std::monostate, Vehicle, std::shared_ptr<const Bitmap>> source_;
};

/// The catalogue's vehicle that a picture shows; none for no car, an imported body or an own design.
std::optional<Vehicle> identifyCar(const CarPicture& picture);

/// Turns pictures into Windows bitmap files and back. The rules never look inside one.
class BitmapCodec {
public:
    virtual ~BitmapCodec() = default;

    /// Nothing for a damaged or absurdly large bitmap.
    virtual std::optional<Bitmap> decode(std::string_view file) = 0;
    virtual std::string encode(const CarPicture& picture) = 0;
};

} // namespace sprintys
