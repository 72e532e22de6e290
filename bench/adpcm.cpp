// Decoding throughput of the two ADPCM members on the audio paths, in
// samples per second on one core.
#include "device/ADPCMCodec.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// The fixed seed 42 gives every run the same bytes; each byte is the low 8 bits of one draw.
std::vector<uint8_t> randomCodes(size_t bytes)
{
    std::mt19937 random(42);
    std::vector<uint8_t> codes(bytes);
    for (uint8_t &b : codes)
        b = uint8_t(random());
    return codes;
}

void BM_ADPCMDecode(benchmark::State &state)
{
    const size_t bytes = size_t(state.range(0));
    const std::vector<uint8_t> codes = randomCodes(bytes);
    // Two samples per byte, one per half byte: 50 bytes decode to 100 samples.
    std::vector<int16_t> out(bytes * 2);
    // State carries over from one iteration to the next, unlike the HighFirst case, which resets
    // it each time.
    ADPCMState decoder{0, 0};
    for (auto _ : state) {
        // Passes the sample count (bytes * 2), whereas ADPCMDecodeHighFirst below is given the
        // byte count.
        ADPCMDecode(&decoder, codes.data(), int(bytes * 2), out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // kIsRate divides the total sample count by elapsed time, giving samples per second.
    state.counters["samples/s"] =
        benchmark::Counter(double(state.iterations()) * double(bytes * 2), benchmark::Counter::kIsRate);
}

void BM_ADPCMDecodeHighFirst(benchmark::State &state)
{
    const size_t bytes = size_t(state.range(0));
    const std::vector<uint8_t> codes = randomCodes(bytes);
    std::vector<int16_t> out(bytes * 2);
    for (auto _ : state) {
        // Resets the decoder state shared by calls, so each pass starts from the same predictor
        // and index.
        ADPCMSetDecoderState(0, 0);
        benchmark::DoNotOptimize(ADPCMDecodeHighFirst(out.data(), codes.data(), int(bytes)));
        benchmark::ClobberMemory();
    }
    state.counters["samples/s"] =
        benchmark::Counter(double(state.iterations()) * double(bytes * 2), benchmark::Counter::kIsRate);
}

} // namespace

// A 50-byte chip-plan-2 packet, a 57-byte chip-plan-7 block, and long runs.
BENCHMARK(BM_ADPCMDecode)->Name("ADPCMDecode")->Arg(50)->Arg(4096)->Arg(1 << 16);
BENCHMARK(BM_ADPCMDecodeHighFirst)->Name("ADPCMDecodeHighFirst")->Arg(57)->Arg(4096)->Arg(1 << 16);

BENCHMARK_MAIN();
