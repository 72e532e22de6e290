/*
 * Decodes and encodes 4-bit IMA ADPCM through one precomputed transition table. Every decode path,
 * and the encoder's own reconstruction, goes through step(), which adds the table's signed delta
 * to the predictor, clamps the result to 16 bits and moves the step index. The decoders differ
 * only in how they take codes from bytes and where their predictor and index come from: a block
 * header, a caller's state, or the file-wide g_state shared by ADPCMDecodeHighFirst and
 * ADPCMDecodeLowFirst. Each entry point clamps an index from outside before the first lookup and
 * writes the new state back when it is done.
 */
#include "device/ADPCMCodec.h"

#include <algorithm>
#include <array>

namespace {

// Step sizes for index 0..kMaxIndex. Only makeTransitions and the encoder read them; decoding goes
// through kTransitions.
constexpr std::array<int32_t, 89> kStepTable{
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Index change for each 4-bit code. The sign bit (8) does not affect it, so codes 0-3 and 8-11
// lower the index by one, and 4-7 and 12-15 raise it by 2, 4, 6 or 8.
constexpr std::array<int32_t, 16> kIndexTable{-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

constexpr int kMaxIndex = 88;

// For every (step index, code): the signed predictor change and the next
// index. One lookup per sample keeps the loop-carried chain short.
struct Transition {
    int32_t delta;
    int32_t next;
};

// Built at compile time. diff starts at step/8 and adds step, step/2 and step/4 for bits 4, 2 and
// 1, and bit 8 negates it. Example at index 0 (step 7), code 0x5: 0 + 7 + 1 = 8, with next index
// clamp(0 + 4) = 4. Code 0xD gives -8 and the same next index.
constexpr std::array<Transition, 89 * 16> makeTransitions()
{
    std::array<Transition, 89 * 16> t{};
    for (int i = 0; i <= kMaxIndex; ++i) {
        const int32_t step = kStepTable[size_t(i)];
        for (int c = 0; c < 16; ++c) {
            int32_t diff = step >> 3;
            if (c & 4)
                diff += step;
            if (c & 2)
                diff += step >> 1;
            if (c & 1)
                diff += step >> 2;
            // Clamping here means no lookup ever yields an index outside 0..88, so step() needs no
            // check per sample.
            const int32_t next = std::clamp(i + kIndexTable[size_t(c)], 0, kMaxIndex);
            // Entries are index-major, 16 codes per index, matching the i * 16 + code lookup in
            // step().
            t[size_t(i * 16 + c)] = {(c & 8) ? -diff : diff, next};
        }
    }
    return t;
}

constexpr std::array<Transition, 89 * 16> kTransitions = makeTransitions();

inline int32_t clampIndex(int32_t index)
{
    return std::clamp(index, 0, kMaxIndex);
}

// One decoding step: p and i in registers, the code's 4 bits.
inline int16_t step(int32_t &p, int32_t &i, unsigned code)
{
    // i must already be in 0..88 and code below 16. Callers clamp i on entry and mask or shift
    // each code to 4 bits.
    const Transition &t = kTransitions[size_t(i * 16 + int(code))];
    // Saturates instead of wrapping: from p = 32760, a delta of +20 leaves p at 32767.
    p = std::clamp(p + t.delta, -32768, 32767);
    i = t.next;
    return int16_t(p);
}

// Each byte gives two samples, and HighFirst picks whether its high or its low 4 bits are decoded
// first. p and i are taken by reference so the caller can store the final state.
template <bool HighFirst>
int decodeBytes(int16_t *out, const uint8_t *in, int n, int32_t &p, int32_t &i)
{
    if (n <= 0)
        return 0;
    for (int k = 0; k < n; ++k) {
        const unsigned byte = in[k];
        if constexpr (HighFirst) {
            out[2 * k] = step(p, i, byte >> 4);
            out[2 * k + 1] = step(p, i, byte & 0x0F);
        } else {
            out[2 * k] = step(p, i, byte & 0x0F);
            out[2 * k + 1] = step(p, i, byte >> 4);
        }
    }
    return 2 * n;
}

// Shared by ADPCMDecodeHighFirst and ADPCMDecodeLowFirst. It carries over between their calls
// until ADPCMSetDecoderState replaces it.
ADPCMNibbleState g_state{0, 0};

// Descrambling key of the newer chip-plan-6 firmware.
constexpr std::array<uint8_t, kADPCMDescrambleTableBytes> kDescramble{
    0x5A, 0xC3, 0x1E, 0x97, 0x4B, 0xD2, 0x08, 0x6F, 0xB1, 0x3C, 0xE5, 0x72, 0x19, 0xA8, 0x46, 0xDF, 0x2B,
    0x90, 0x67, 0xF4, 0x0D, 0x8A, 0x53, 0xBC, 0x31, 0xEE, 0x75, 0x0A, 0xC9, 0x64, 0x9F, 0x12, 0xAB, 0x58,
    0xE7, 0x3D, 0x86, 0x21, 0xFA, 0x4F, 0xB6, 0x03, 0x7C, 0xD9, 0x2E, 0x95, 0x60, 0xCB, 0x17, 0xA4, 0x5F,
    0xE0, 0x39, 0x82, 0x6D, 0xF6, 0x0B, 0x94, 0x4A, 0xBF, 0x26, 0xD1, 0x78, 0x05, 0xEC, 0x33, 0x9A, 0x61,
    0xC6, 0x1D, 0xA2, 0x7B, 0xE4, 0x50, 0x89, 0x36, 0xFD, 0x0E, 0xB3, 0x6A, 0xD5, 0x28, 0x9D, 0x44, 0xF1,
    0x1A, 0xC7, 0x7E, 0x03, 0xB8, 0x65, 0xDC, 0x29, 0x92, 0x4D, 0xF0, 0x17, 0xAE, 0x53, 0xC8};

} // namespace

// Only the low 4 bits of code are used. The caller's index is clamped before the lookup, and the
// clamped, updated pair is stored back.
int16_t ADPCMDecodeNibble(uint8_t code, int16_t *predictor, uint16_t *index)
{
    int32_t p = *predictor;
    int32_t i = clampIndex(*index);
    const int16_t sample = step(p, i, code & 0x0F);
    *predictor = int16_t(p);
    *index = uint16_t(i);
    return sample;
}

int ADPCMDecodeBlock(const uint8_t *block, size_t blockBytes, int16_t *out, int n)
{
    if (n <= 0 || blockBytes < size_t(kADPCMBlockHeaderBytes))
        return 0;
    // Bytes 0-1 form a little-endian value that is read as signed: 0x00 0x80 gives -32768.
    int32_t p = int16_t(uint16_t(block[0] | (block[1] << 8)));
    int32_t i = clampIndex(block[2]);
    // Two codes per byte after the header. A 10-byte block holds 12 codes, so a call with n = 20
    // decodes only 12.
    const int available = int((blockBytes - kADPCMBlockHeaderBytes) * 2);
    const int count = std::min(n, available);
    const uint8_t *codes = block + kADPCMBlockHeaderBytes;
    for (int k = 0; k < count; ++k) {
        // Even k reads the low 4 bits of byte k/2, and odd k reads its high 4 bits.
        const unsigned byte = codes[k >> 1];
        out[k] = step(p, i, (k & 1) ? (byte >> 4) : (byte & 0x0F));
    }
    return count;
}

void ADPCMDecode(ADPCMState *state, const uint8_t *in, int n, int16_t *out)
{
    if (n <= 0)
        return;
    // The state's 32-bit predictor is brought into 16-bit range before the first step.
    int32_t p = std::clamp(state->valprev, -32768, 32767);
    int32_t i = clampIndex(state->index);
    const int pairs = n / 2;
    decodeBytes<false>(out, in, pairs, p, i);
    // An odd n decodes only the low code of byte n/2; that byte's high code is not decoded.
    if (n & 1)
        out[n - 1] = step(p, i, in[pairs] & 0x0F);
    state->valprev = p;
    state->index = i;
}

void ADPCMResetState(ADPCMState *state)
{
    state->valprev = 0;
    state->index = 0;
}

// The index is clamped when stored, so g_state never holds an index above 88.
void ADPCMSetDecoderState(int16_t predictor, uint16_t index)
{
    g_state.predictor = predictor;
    g_state.index = uint16_t(clampIndex(index));
}

int16_t ADPCMDecoderPredictor()
{
    return g_state.predictor;
}

uint16_t ADPCMDecoderIndex()
{
    return g_state.index;
}

// Returns 2n written samples, or 0 when n <= 0. In that case the state is still written back, with
// its index clamped.
int ADPCMDecodeHighFirstWithState(int16_t *out, const uint8_t *in, int n, ADPCMNibbleState *state)
{
    int32_t p = state->predictor;
    int32_t i = clampIndex(state->index);
    const int written = decodeBytes<true>(out, in, n, p, i);
    state->predictor = int16_t(p);
    state->index = uint16_t(i);
    return written;
}

int ADPCMDecodeLowFirstWithState(int16_t *out, const uint8_t *in, int n, ADPCMNibbleState *state)
{
    int32_t p = state->predictor;
    int32_t i = clampIndex(state->index);
    const int written = decodeBytes<false>(out, in, n, p, i);
    state->predictor = int16_t(p);
    state->index = uint16_t(i);
    return written;
}

int ADPCMDecodeHighFirst(int16_t *out, const uint8_t *in, int n)
{
    return ADPCMDecodeHighFirstWithState(out, in, n, &g_state);
}

int ADPCMDecodeLowFirst(int16_t *out, const uint8_t *in, int n)
{
    return ADPCMDecodeLowFirstWithState(out, in, n, &g_state);
}

// Quantises each difference to a sign bit plus three magnitude bits against the current step.
// Example: step 7, diff 12 sets bit 4 (12 - 7 = 5), then bit 2 since 5 >= 3 (5 - 3 = 2), then bit
// 1 since 2 >= 1, giving code 7.
int ADPCMEncode(ADPCMState *state, const int16_t *in, int n, uint8_t *out)
{
    if (n <= 0)
        return 0;
    int32_t p = std::clamp(state->valprev, -32768, 32767);
    int32_t i = clampIndex(state->index);
    for (int k = 0; k < n; ++k) {
        const int32_t stepSize = kStepTable[size_t(i)];
        int32_t diff = int32_t(in[k]) - p;
        unsigned code = 0;
        if (diff < 0) {
            code = 8;
            diff = -diff;
        }
        int32_t s = stepSize;
        if (diff >= s) {
            code |= 4;
            diff -= s;
        }
        s >>= 1;
        if (diff >= s) {
            code |= 2;
            diff -= s;
        }
        s >>= 1;
        if (diff >= s)
            code |= 1;
        // Track exactly what the decoder will reconstruct.
        step(p, i, code);
        // An even sample writes a byte's low 4 bits and clears its high ones. An odd sample ORs
        // into the high 4 bits of the same byte, so out need not be zeroed beforehand.
        if (k & 1)
            out[k >> 1] = uint8_t(out[k >> 1] | (code << 4));
        else
            out[k >> 1] = uint8_t(code);
    }
    state->valprev = p;
    state->index = i;
    return (n + 1) / 2;
}

void ADPCMDescramble(uint8_t *data, int n)
{
    // Only the first 100 bytes can change. Bytes beyond the table are left untouched, and a zero
    // or negative n changes nothing.
    const int count = std::min(n, kADPCMDescrambleTableBytes);
    for (int k = 0; k < count; ++k)
        data[k] ^= kDescramble[size_t(k)];
}

// Points into static storage of kADPCMDescrambleTableBytes bytes that lasts for the whole run.
const uint8_t *ADPCMDescrambleTable()
{
    return kDescramble.data();
}
