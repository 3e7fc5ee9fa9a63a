// A plain driver over a fuzz target's entry point, for the test run: every
// seed of a corpus folder, then a fixed number of mutations of them drawn from
// a fixed seed, so that every run feeds the same inputs in seconds with the
// default compiler. A crash or an abort of the target fails the test. The long
// runs, with coverage and sanitizers, stay with libFuzzer (ZP_BUILD_FUZZ).
//
//   fuzz_smoke_<target> <corpus folder> <mutations>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

using Bytes = std::vector<uint8_t>;

// SplitMix64: small, fast and the same everywhere.
struct Random {
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    size_t below(size_t n) { return n == 0 ? 0 : size_t(next() % n); }
};

// Values that make readers of counts, lengths and offsets go wrong.
constexpr uint32_t kInteresting[] = {0, 1, 2, 0x7f, 0x80, 0xff, 0x100, 0x7fff, 0x8000, 0xffff,
                                     0x10000, 0x7fffffff, 0x80000000u, 0xfffffffeu, 0xffffffffu};

// One to four changes of a seed; its first byte (the target's selector) stays.
Bytes mutate(Bytes b, Random& r)
{
    constexpr size_t kMaxSize = 1 << 20;
    const int changes = 1 + int(r.below(4));
    for (int c = 0; c < changes; ++c) {
        if (b.size() < 2) {
            b.push_back(uint8_t(r.next()));
            continue;
        }
        const size_t at = 1 + r.below(b.size() - 1);
        switch (r.below(7)) {
        case 0: b[at] ^= uint8_t(1u << r.below(8)); break;
        case 1: b[at] = uint8_t(kInteresting[r.below(std::size(kInteresting))]); break;
        case 2: { // a 16- or 32-bit value, little-endian
            uint32_t v = kInteresting[r.below(std::size(kInteresting))];
            if (r.below(4) == 0)
                v = uint32_t(b.size() + r.below(3)) - 1;
            const size_t width = r.below(2) ? 4 : 2;
            for (size_t i = 0; i < width && at + i < b.size(); ++i)
                b[at + i] = uint8_t(v >> (8 * i));
            break;
        }
        case 3: b.resize(at); break;
        case 4: {
            Bytes extra(1 + r.below(16));
            for (uint8_t& x : extra)
                x = uint8_t(r.next());
            if (b.size() + extra.size() <= kMaxSize)
                b.insert(b.begin() + std::ptrdiff_t(at), extra.begin(), extra.end());
            break;
        }
        case 5: b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(std::min(b.size(), at + 1 + r.below(64)))); break;
        default: { // a run of the input copied elsewhere
            const size_t from = 1 + r.below(b.size() - 1);
            const size_t n = std::min(b.size() - from, 1 + r.below(64));
            const Bytes chunk(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(from + n));
            if (b.size() + n <= kMaxSize)
                b.insert(b.begin() + std::ptrdiff_t(at), chunk.begin(), chunk.end());
            break;
        }
        }
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <mutations>\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(argv[1]))
        if (e.is_regular_file())
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Bytes> seeds;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seed in %s\n", argv[1]);
        return 2;
    }
    for (const Bytes& s : seeds)
        LLVMFuzzerTestOneInput(s.data(), s.size());
    const long mutations = std::strtol(argv[2], nullptr, 10);
    Random r{0x5a4e5452454cULL};
    for (long i = 0; i < mutations; ++i) {
        const Bytes input = mutate(seeds[size_t(i) % seeds.size()], r);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%zu seeds and %ld mutations read without a crash\n", seeds.size(), mutations);
    return 0;
}
