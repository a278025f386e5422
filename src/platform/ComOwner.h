#pragma once

#include <memory>

// Owns one reference to a Direct3D or D3DX object and releases it when replaced or dropped.
struct ComRelease {
    template <typename T>
    void operator()(T* object) const {
        object->Release();
    }
};

template <typename T>
using ComOwner = std::unique_ptr<T, ComRelease>;
