// Every ADPCM decoder member over arbitrary device audio: no read or write
// outside the buffers, whatever the header or state bytes say.
#include "device/ADPCMCodec.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Two bytes seed the predictor and two the step index, so shorter inputs are skipped.
    if (size < 4)
        return 0;
    const int n = int(size);
    // Each input byte carries two 4-bit codes, so 2n samples plus two spare; for example, a
    // 10-byte input gives 22 slots.
    std::vector<int16_t> out(size_t(2 * n + 2));

    int32_t predictor = 0;
    int32_t index = 0;
    std::memcpy(&predictor, data, 2);
    std::memcpy(&index, data + 2, 2);
    ADPCMState state{predictor, index - 30000}; // also indices far outside the table
    ADPCMDecode(&state, data, 2 * n, out.data());
    // The same state carries on from the previous call, and the odd count of 2n-1 ends on half a
    // byte.
    ADPCMDecode(&state, data, 2 * n - 1, out.data());

    ADPCMDecodeBlock(data, size, out.data(), 2 * n + 2);

    ADPCMSetDecoderState(int16_t(data[0] | (data[1] << 8)), uint16_t(data[2] | (data[3] << 8)));
    ADPCMDecodeHighFirst(out.data(), data, n);
    ADPCMDecodeLowFirst(out.data(), data, n);
    ADPCMNibbleState nibble{int16_t(data[1] << 8), uint16_t(data[3] * 7)};
    ADPCMDecodeLowFirstWithState(out.data(), data, n, &nibble);
    ADPCMDecodeHighFirstWithState(out.data(), data, n, &nibble);
    int16_t p = int16_t(data[0]);
    uint16_t i = uint16_t(data[2] * 3);
    ADPCMDecodeNibble(data[3], &p, &i);

    std::vector<int16_t> samples(size / 2);
    std::memcpy(samples.data(), data, samples.size() * 2);
    // Two codes fit each byte, plus one for an odd sample count; for example, a 7-byte input gives
    // 3 samples and 2 code bytes.
    std::vector<uint8_t> codes(samples.size() / 2 + 1);
    ADPCMState enc{0, data[0]};
    ADPCMEncode(&enc, samples.data(), int(samples.size()), codes.data());

    std::vector<uint8_t> scrambled(data, data + size);
    ADPCMDescramble(scrambled.data(), n);
    return 0;
}
