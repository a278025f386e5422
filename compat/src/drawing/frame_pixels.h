// The pixels of a frame buffer, starting on a cache line as SDL's surfaces do: rows copied into a buffer
// that does not would split a store across two lines every few pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace compat::detail {

template <class T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t alignment{64};

    CacheLineAllocator() = default;
    template <class U>
    CacheLineAllocator(const CacheLineAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), alignment)); }
    void deallocate(T* pixels, std::size_t) { ::operator delete(pixels, alignment); }

    template <class U>
    bool operator==(const CacheLineAllocator<U>&) const {
        return true;
    }
};

using FramePixels = std::vector<std::uint32_t, CacheLineAllocator<std::uint32_t>>;

}  // namespace compat::detail
