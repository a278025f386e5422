// The multimedia file functions that read RIFF files, over SDL_RWops: open for reading, read, descend into
// chunks, seek, close.
#include <SDL.h>
#include <mmsystem.h>

#include <cstdio>

#include "file_bytes.h"
#include "wide_text.h"

struct HMMIO__ {
    SDL_RWops* file = nullptr;
};

namespace {

constexpr FOURCC kRiff = mmioFOURCC('R', 'I', 'F', 'F');
constexpr FOURCC kList = mmioFOURCC('L', 'I', 'S', 'T');

bool readU32(SDL_RWops* file, DWORD& value) {
    std::uint8_t b[4];
    if (SDL_RWread(file, b, 1, 4) != 4) return false;
    value = static_cast<DWORD>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<DWORD>(b[3]) << 24));
    return true;
}

// Reads the chunk header at the file's position; for RIFF and LIST the form type too.
bool readChunkHeader(SDL_RWops* file, MMCKINFO& chunk) {
    if (!readU32(file, chunk.ckid) || !readU32(file, chunk.cksize)) return false;
    const Sint64 dataStart = SDL_RWtell(file);
    if (dataStart < 0 || dataStart > 0xFFFFFFFF) return false;
    chunk.dwDataOffset = static_cast<DWORD>(dataStart);
    chunk.fccType = 0;
    chunk.dwFlags = 0;
    if (chunk.ckid == kRiff || chunk.ckid == kList) return readU32(file, chunk.fccType);
    return true;
}

// The end of a chunk's data, padded to an even length as RIFF pads.
std::uint64_t chunkEnd(const MMCKINFO& chunk) {
    return std::uint64_t{chunk.dwDataOffset} + chunk.cksize + (chunk.cksize & 1);
}

// Where the chunk after an odd-sized one starts. Audio editors often leave out the pad byte; a pad is
// written as 0, and no chunk id starts with a NUL, so the byte after the data tells which it is.
std::uint64_t nextChunkStart(SDL_RWops* file, const MMCKINFO& chunk) {
    const std::uint64_t unpadded = std::uint64_t{chunk.dwDataOffset} + chunk.cksize;
    if ((chunk.cksize & 1) == 0 || unpadded > static_cast<std::uint64_t>(INT64_MAX)) return chunkEnd(chunk);
    std::uint8_t byte = 0;
    if (SDL_RWseek(file, static_cast<Sint64>(unpadded), RW_SEEK_SET) < 0 ||
        SDL_RWread(file, &byte, 1, 1) != 1)
        return chunkEnd(chunk);
    return byte == 0 ? chunkEnd(chunk) : unpadded;
}

}  // namespace

HMMIO WINAPI mmioOpenW(LPWSTR pszFileName, LPMMIOINFO pmmioinfo, DWORD fdwOpen) {
    // Reading is all the layer offers.
    if (!pszFileName || pmmioinfo || (fdwOpen & ~DWORD{MMIO_ALLOCBUF | MMIO_DENYWRITE}) != MMIO_READ)
        return nullptr;
    // A FIFO would block the open, and a device such as /dev/zero never end.
    const std::string path = compat::detail::toUtf8(pszFileName);
    if (!compat::detail::isRegularFile(path)) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    return new HMMIO__{file};
}

MMRESULT WINAPI mmioClose(HMMIO hmmio, UINT) {
    if (!hmmio) return MMIOERR_CANNOTREAD;
    SDL_RWclose(hmmio->file);
    delete hmmio;
    return MMSYSERR_NOERROR;
}

LONG WINAPI mmioRead(HMMIO hmmio, HPSTR pch, LONG cch) {
    if (!hmmio || !pch || cch < 0) return -1;
    return static_cast<LONG>(SDL_RWread(hmmio->file, pch, 1, static_cast<std::size_t>(cch)));
}

MMRESULT WINAPI mmioDescend(HMMIO hmmio, LPMMCKINFO pmmcki, const MMCKINFO* pmmckiParent, UINT fuDescend) {
    if (!hmmio || !pmmcki) return MMIOERR_CHUNKNOTFOUND;
    const FOURCC wantedType = pmmcki->fccType;
    // A parent's first child starts after its form type. At the top the walk ends with the file.
    const Sint64 fileSize = SDL_RWsize(hmmio->file);
    const std::uint64_t parentEnd = pmmckiParent    ? chunkEnd(*pmmckiParent)
                                    : fileSize >= 0 ? static_cast<std::uint64_t>(fileSize)
                                                    : UINT64_MAX;
    for (;;) {
        const Sint64 at = SDL_RWtell(hmmio->file);
        if (at < 0 || static_cast<std::uint64_t>(at) + 8 > parentEnd) return MMIOERR_CHUNKNOTFOUND;
        MMCKINFO chunk{};
        if (!readChunkHeader(hmmio->file, chunk)) return MMIOERR_CHUNKNOTFOUND;
        const bool found =
            !(fuDescend & MMIO_FINDRIFF) || (chunk.ckid == kRiff && chunk.fccType == wantedType);
        if (found) {
            *pmmcki = chunk;
            return MMSYSERR_NOERROR;
        }
        // Every step moves on by at least a header, so that the walk ends.
        const std::uint64_t next = nextChunkStart(hmmio->file, chunk);
        if (next <= static_cast<std::uint64_t>(at) || next > static_cast<std::uint64_t>(INT64_MAX) ||
            SDL_RWseek(hmmio->file, static_cast<Sint64>(next), RW_SEEK_SET) < 0)
            return MMIOERR_CHUNKNOTFOUND;
    }
}

LONG WINAPI mmioSeek(HMMIO hmmio, LONG lOffset, int iOrigin) {
    if (!hmmio || (iOrigin != SEEK_SET && iOrigin != SEEK_CUR)) return -1;
    const Sint64 at = SDL_RWseek(hmmio->file, lOffset, iOrigin == SEEK_SET ? RW_SEEK_SET : RW_SEEK_CUR);
    return at < 0 || at > 0x7FFFFFFF ? -1 : static_cast<LONG>(at);
}
