// The reference counting every object of this D3DX shares; only IUnknown is answered to QueryInterface,
// which is all the game asks of them (nothing).
#pragma once

#include <unknwn.h>
#include <windows.h>

template <class Interface>
class ComObject : public Interface {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        if (!IsEqualIID(id, __uuidof(IUnknown))) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<IUnknown*>(this);
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++references; }
    ULONG WINAPI Release() override {
        const ULONG left = --references;
        if (left == 0) delete this;
        return left;
    }

private:
    ULONG references = 1;
};

// A held reference to a COM object, released when replaced or dropped.
template <class Interface>
class ComHeld {
public:
    ComHeld() = default;
    explicit ComHeld(Interface* object) : object(object) {}  // takes the caller's reference
    ComHeld(const ComHeld&) = delete;
    ComHeld& operator=(const ComHeld&) = delete;
    ComHeld(ComHeld&& other) noexcept : object(other.object) { other.object = nullptr; }
    ComHeld& operator=(ComHeld&& other) noexcept {
        if (this != &other) {
            reset(other.object);
            other.object = nullptr;
        }
        return *this;
    }
    ~ComHeld() { reset(); }

    static ComHeld share(Interface* object) {
        if (object) object->AddRef();
        return ComHeld(object);
    }
    void reset(Interface* replacement = nullptr) {
        if (object) object->Release();
        object = replacement;
    }
    Interface* get() const { return object; }
    Interface* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }
    // The reference, handed to the caller.
    Interface* detach() {
        Interface* handed = object;
        object = nullptr;
        return handed;
    }
    Interface** put() {
        reset();
        return &object;
    }

private:
    Interface* object = nullptr;
};
