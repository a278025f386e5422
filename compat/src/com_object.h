// Reference counting shared by every COM object of the layer, and an owning reference to one.
#pragma once

#include <unknwn.h>

#include <utility>

namespace compat::detail {

// Implements IUnknown for an interface; the object deletes itself when the last reference goes.
template <typename Interface>
class ComObject : public Interface {
public:
    HRESULT WINAPI QueryInterface(REFIID, void** object) override {
        if (object) *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return ++references; }
    ULONG WINAPI Release() override {
        const ULONG left = --references;
        if (left == 0) delete this;
        return left;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    ULONG references = 1;
};

// Holds one reference to a COM object and releases it when dropped.
template <typename T>
class ComRef {
public:
    ComRef() = default;
    // Takes over a reference the caller already holds.
    static ComRef adopt(T* object) {
        ComRef ref;
        ref.object = object;
        return ref;
    }
    // Takes a reference of its own.
    static ComRef share(T* object) {
        if (object) object->AddRef();
        return adopt(object);
    }
    ComRef(const ComRef& other) : object(other.object) {
        if (object) object->AddRef();
    }
    ComRef(ComRef&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    ComRef& operator=(ComRef other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~ComRef() {
        if (object) object->Release();
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    T* object = nullptr;
};

}  // namespace compat::detail
