// One palette per light, as data.
#include "datagen/scenes/ScenePalette.h"

#include <array>

namespace thalvane::datagen::scene {
namespace {

// In the order of Light.
const std::array<Palette, 11> kPalettes = {{
    // day: a clear blue sky over open ocean
    {hex(0x3F6FAE), hex(0x7FA6D2), hex(0xCBD9E2), hex(0xFFF6E0), hex(0xFAFAF6), hex(0x8E9BB0),
     hex(0x0E2F4E), hex(0x6F8FA6), hex(0xC6D4DE), hex(0x3A4048), hex(0x646B74), hex(0x2F4A2C), hex(0x6E8A4E),
     hex(0xF4F6F6), false},
    // tropical: deep blue above a turquoise sea
    {hex(0x2E6BB8), hex(0x6FA8DC), hex(0xD3E6EA), hex(0xFFF8E2), hex(0xFFFFFF), hex(0x9AAAC0),
     hex(0x0B4A63), hex(0x5FA7B4), hex(0xCFE2E6), hex(0x363C44), hex(0x5F6770), hex(0x24482A), hex(0x5E8E48),
     hex(0xF6FAF8), false},
    // haze: a pale summer haze
    {hex(0x8FA6BC), hex(0xB3C2CE), hex(0xDCDEDA), hex(0xFFF4DA), hex(0xF2F0EA), hex(0xA7ADB4),
     hex(0x30485A), hex(0x9AA9B2), hex(0xD6D8D4), hex(0x4A5058), hex(0x727880), hex(0x4E5A48), hex(0x8C9470),
     hex(0xEEF0EE), false},
    // overcast: grey Atlantic
    {hex(0x5E666F), hex(0x838A92), hex(0xB2B6B8), hex(0xE8E6DE), hex(0xC4C6C8), hex(0x5A6068),
     hex(0x1A2428), hex(0x69767C), hex(0xA6ACAE), hex(0x2C3034), hex(0x50565C), hex(0x2E3530), hex(0x56604E),
     hex(0xDDE2E2), false},
    // storm: dark cloud, heavy sea
    {hex(0x2B3036), hex(0x4A5058), hex(0x7E868A), hex(0xD8D8D0), hex(0x8C9196), hex(0x2C3136),
     hex(0x0D1417), hex(0x3E4A50), hex(0x6E777C), hex(0x1D2023), hex(0x3A3F44), hex(0x1E2420), hex(0x3A423A),
     hex(0xD2D8DA), false},
    // arctic: pale cold light, low sun
    {hex(0x7F95AA), hex(0xA9B9C6), hex(0xE4E4DE), hex(0xFFF0D8), hex(0xF0F0EE), hex(0x98A2AE),
     hex(0x14242C), hex(0x72848E), hex(0xD8DCDC), hex(0x30363C), hex(0x5A626A), hex(0x3C4448), hex(0xC8D0D4),
     hex(0xF0F4F4), false},
    // dawn: rose and gold low in the east
    {hex(0x3C4E78), hex(0x9A8CA6), hex(0xF2C8A0), hex(0xFFE2B0), hex(0xF4D6C4), hex(0x6C6A84),
     hex(0x15223A), hex(0x9C8C92), hex(0xD8C0B4), hex(0x24252C), hex(0x4A4A56), hex(0x262A30), hex(0x5A5450),
     hex(0xF2E6DE), false},
    // sunset: fire in the west
    {hex(0x223460), hex(0xA05A5C), hex(0xF6A653), hex(0xFFD890), hex(0xF4A070), hex(0x4A3444),
     hex(0x0C1224), hex(0x9A5A48), hex(0xE09A70), hex(0x16141A), hex(0x302A32), hex(0x1A181C), hex(0x3A2E2E),
     hex(0xF6D2B4), false},
    // dusk: the last light, violet and grey
    {hex(0x1A2140), hex(0x53506E), hex(0xB89090), hex(0xF0C8A0), hex(0x9C8494), hex(0x2C2A3C),
     hex(0x080C18), hex(0x4C4658), hex(0x8C7C88), hex(0x121218), hex(0x26262E), hex(0x121418), hex(0x2A2A30),
     hex(0xC8C0C8), false},
    // night: stars and darkness
    {hex(0x03060F), hex(0x0C1426), hex(0x28324E), hex(0xFFE8C0), hex(0x2A3048), hex(0x080B14),
     hex(0x020408), hex(0x1A2236), hex(0x202840), hex(0x040508), hex(0x0C0E14), hex(0x040608), hex(0x0E1218),
     hex(0x8A96A8), true},
    // moonlit: a bright moon on the water
    {hex(0x070D1E), hex(0x1A2540), hex(0x42506C), hex(0xF4F2E4), hex(0x6A7490), hex(0x141A2A),
     hex(0x03070E), hex(0x223048), hex(0x34405A), hex(0x05070A), hex(0x12161E), hex(0x060A0E), hex(0x1A2230),
     hex(0xA8B4C4), true},
}};

}  // namespace

const Palette& palette_of(Light light) { return kPalettes[std::size_t(light)]; }

}  // namespace thalvane::datagen::scene
