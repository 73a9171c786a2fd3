// A car picture (.bmp) as the picture panel's pick and the own-car editor read it.

#include "read_back.h"
#include "ui/qt_bitmap_codec.h"

#include <atomic>
#include <cstring>
#include <sanitizer/allocator_interface.h>

namespace {

// The address sanitizer begins each block of malloc, and no block of calloc, with this byte.
constexpr unsigned char sanitizerFill = 0xbe;
// The byte that the allocator's fresh memory holds while a picture is read or written, in every thread; none
// (-1) outside.
std::atomic<int> freshMemory = -1;

void fillFreshMemory(const volatile void* block, std::size_t size) {
    // A block of calloc is left as it is: a large one, fresh from the system, is never cleared again.
    const int fill = freshMemory.load(std::memory_order_relaxed);
    if (fill >= 0 && size > 0 && *static_cast<const volatile unsigned char*>(block) == sanitizerFill) {
        std::memset(const_cast<void*>(block), fill, size);
    }
}

void leaveFreedMemory(const volatile void*) {}

/// What `work` gives with the fresh memory filled with `fill`.
template <class Work>
auto overMemoryOf(unsigned char fill, Work work) {
    freshMemory = fill;
    auto result = work();
    freshMemory = -1;
    return result;
}

void fail(const char* what) {
    std::fputs(what, stderr);
    std::abort();
}

} // namespace

// The sanitizer's own fill, as `sanitizerFill` needs it, whatever its defaults.
extern "C" const char* __asan_default_options() {
    return "malloc_fill_byte=190:max_malloc_fill_size=4096";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(fillFreshMemory, leaveFreedMemory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sprintys;
    ui::QtBitmapCodec codec;
    const std::string_view file = fuzz::bytesOf(data, size);
    // Read over memory that held other bytes, a picture is refused both times or shows the same pixels. The
    // bytes are colour indices that a table of two colours or more holds, so unpainted pixels differ.
    const auto bitmap = overMemoryOf(0, [&] { return codec.decode(file); });
    const auto again = overMemoryOf(1, [&] { return codec.decode(file); });
    if (bitmap.has_value() != again.has_value() ||
        (bitmap && (bitmap->size != again->size || bitmap->pixels != again->pixels))) {
        fail("the picture read depends on what the memory held before\n");
    }
    if (bitmap) {
        // Put onto the car and exported, it opens again as the same picture.
        const auto write = [&codec](const Bitmap& picture) { return codec.encode(CarPicture(picture)); };
        const auto read = [&codec](std::string_view written) { return codec.decode(written); };
        fuzz::expectReadBack(*bitmap, write, read);
        if (overMemoryOf(0, [&] { return write(*bitmap); }) !=
            overMemoryOf(1, [&] { return write(*bitmap); })) {
            fail("the file written depends on what the memory held before\n");
        }
    }
    return 0;
}
