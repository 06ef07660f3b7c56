#pragma once
// Memory for the large buffers that live only a moment (a sort's keys), each in a mapping of its
// own that goes back to the system the moment it is freed. The program keeps the heap's freed
// memory for its next list (MemoriaProcesso): room freed there by a list's sort would stay taken
// while the list's view, laid out right after, asks for as much again. Small buffers come from
// the heap as usual.
#include <sys/mman.h>

#include <cstddef>
#include <new>

template<typename T>
struct AllocatoreMappato {
    using value_type = T;
    static constexpr std::size_t SogliaByte = 256 * 1024;

    AllocatoreMappato() = default;
    template<typename U>
    AllocatoreMappato(const AllocatoreMappato<U> &) noexcept
    {
    }

    T *allocate(std::size_t quanti)
    {
        const std::size_t byte = quanti * sizeof(T);
        if (byte < SogliaByte)
            return static_cast<T *>(::operator new(byte));
        // Its pages made at once, rather than one fault each as they are first written.
        void *memoria = ::mmap(nullptr, byte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memoria == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T *>(memoria);
    }

    void deallocate(T *memoria, std::size_t quanti) noexcept
    {
        const std::size_t byte = quanti * sizeof(T);
        if (byte < SogliaByte)
            ::operator delete(memoria);
        else
            ::munmap(memoria, byte);
    }

    friend bool operator==(const AllocatoreMappato &, const AllocatoreMappato &) { return true; }
};
