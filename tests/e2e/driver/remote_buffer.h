// Memory in another process, for messages whose parameters point to memory of the
// receiving process (the list view's item messages).
#pragma once

#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "platform/win32/scoped_win32.h"

#include <windows.h>

namespace tolvex::e2e {

class RemoteBuffer {
public:
    RemoteBuffer(DWORD processId, std::size_t size)
        : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                               processId)) {
        if (process_) {
            address_ = VirtualAllocEx(process_.Get(), nullptr, size, MEM_COMMIT | MEM_RESERVE,
                                      PAGE_READWRITE);
        }
        if (address_ == nullptr) {
            throw std::runtime_error("cannot reserve memory in the dialog's process");
        }
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    ~RemoteBuffer() { VirtualFreeEx(process_.Get(), address_, 0, MEM_RELEASE); }

    void* Address() const { return address_; }
    // The address of a place in the buffer, as the other process sees it.
    template <typename T = void>
    T* At(std::size_t offset) const {
        return reinterpret_cast<T*>(static_cast<char*>(address_) + offset);
    }
    void Write(std::size_t offset, const void* data, std::size_t size) const {
        WriteProcessMemory(process_.Get(), At(offset), data, size, nullptr);
    }
    void Read(std::size_t offset, void* data, std::size_t size) const {
        std::memset(data, 0, size);
        ReadProcessMemory(process_.Get(), At(offset), data, size, nullptr);
    }

private:
    ScopedHandle process_;
    void* address_ = nullptr;
};

}  // namespace tolvex::e2e
