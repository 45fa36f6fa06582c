/*
 * Converts 256-colour bitmaps to the game's palette. RunBitmapConversion takes a list of inputs,
 * ConvertedPath picks each output name, and ConvertBitmap reads the file, maps its colour numbers,
 * fits the headers and writes the result. Two further functions carry the settings to and from the
 * editor configuration. Failures are reported in message boxes and as return values; they don't
 * stop the remaining files.
 */
#include "media/BitmapConvert.h"

#include <cstring>
#include <new>

#include "base/Messages.h"
#include "media/BmpRead.h"
#include "media/Dib.h"
#include "persist/ByteStream.h"
#include "persist/Path.h"
#include "persist/RecordFile.h"
#include "settings/EditConfig.h"
#include "text/Sjis.h"

namespace {

// Where the editor configuration keeps the settings.
enum eConfigSlot { kSlotUseTransparent, kSlotTransparentNumber, kSlotReplaceLine, kSlotLineIn, kSlotLineOut };

// The limit is applied while the value is still unsigned, so a huge stored number becomes 255
// rather than a negative int.
int ColourNumber(uint32_t stored) { return static_cast<int>(std::min<uint32_t>(stored, 255)); }

// Numbers the game keeps for itself are moved to ordinary colours.
uint8_t AvoidReserved(int n) {
    // Whatever comes in, the result lies in 16 to 207: 1 to 15 and 208 to 254 become 16, 0 becomes
    // 52, 255 becomes 31, and the rest stay.
    if ((n >= 1 && n <= 15) || (n >= 208 && n <= 254)) return 16;
    if (n == 0) return 52;
    if (n == 255) return 31;
    return static_cast<uint8_t>(n);
}

// Copies bytes because header fields need not be aligned for their type, as with the 32-bit ones
// at offsets 2 and 10. The caller must keep offset plus size inside m_Headers.
template <typename T>
void SetField(cBmpFile& file, std::size_t offset, T value) {
    std::memcpy(file.m_Headers.data() + offset, &value, sizeof(value));
}

// The input's headers, with the sizes and offsets of the file written: the
// 40-byte header, all 256 palette entries, then the rows. A file of the usual
// layout keeps its headers byte for byte.
void FitHeaders(cBmpFile& file) {
    // The pixel rows start after the headers and 256 entries of 4 bytes, which is what
    // ConvertBitmap writes. The fields set are file size (2), data offset (10), info header size
    // (14) and colours used (46).
    constexpr uint32_t kDataOffset = kBmpHeadersBytes + 256 * 4;
    SetField<uint32_t>(file, 2, static_cast<uint32_t>(kDataOffset + file.m_Rows.size()));
    SetField<uint32_t>(file, 10, kDataOffset);
    SetField<uint32_t>(file, 14, kBmpInfoHeaderBytes);
    uint32_t coloursUsed;
    std::memcpy(&coloursUsed, file.m_Headers.data() + 46, sizeof(coloursUsed));
    // In a BMP, 0 here already means the full 256 colours at 8 bits, so it is left alone.
    if (coloursUsed != 0) SetField<uint32_t>(file, 46, 256);
}

}  // namespace

cBitmapConvertSettings BitmapConvertSettingsOf(const cEdEditConfig& config) {
    cBitmapConvertSettings settings;
    settings.m_UseTransparent = config.m_BitmapTool[kSlotUseTransparent] != 0;
    settings.m_TransparentNumber = ColourNumber(config.m_BitmapTool[kSlotTransparentNumber]);
    settings.m_ReplaceLine = config.m_BitmapTool[kSlotReplaceLine] != 0;
    settings.m_LineIn = ColourNumber(config.m_BitmapTool[kSlotLineIn]);
    settings.m_LineOut = ColourNumber(config.m_BitmapTool[kSlotLineOut]);
    settings.m_Overwrite = config.m_BitmapToolFlag != 0;
    settings.m_OutputFolder = config.m_BitmapToolFolder;
    return settings;
}

// Counterpart of BitmapConvertSettingsOf; both must use the same slots, and flags are stored as 1
// or 0.
void StoreBitmapConvertSettings(const cBitmapConvertSettings& settings, cEdEditConfig& config) {
    config.m_BitmapTool[kSlotUseTransparent] = settings.m_UseTransparent ? 1 : 0;
    config.m_BitmapTool[kSlotTransparentNumber] = static_cast<uint32_t>(settings.m_TransparentNumber);
    config.m_BitmapTool[kSlotReplaceLine] = settings.m_ReplaceLine ? 1 : 0;
    config.m_BitmapTool[kSlotLineIn] = static_cast<uint32_t>(settings.m_LineIn);
    config.m_BitmapTool[kSlotLineOut] = static_cast<uint32_t>(settings.m_LineOut);
    config.m_BitmapToolFlag = settings.m_Overwrite ? 1 : 0;
    config.m_BitmapToolFolder = settings.m_OutputFolder;
}

uint8_t ConvertedIndex(uint8_t pixel, const cColourTable& inputPalette, const cBitmapConvertSettings& settings,
                       const cPalettes& palettes) {
    // The order matters: a number chosen both as transparent and as line colour becomes 0. These
    // two results skip AvoidReserved, so the user's line number may be a reserved one.
    if (settings.m_UseTransparent && pixel == settings.m_TransparentNumber) return 0;
    if (settings.m_ReplaceLine && pixel == settings.m_LineIn) return static_cast<uint8_t>(settings.m_LineOut);
    const cRgbQuad& q = inputPalette[pixel];
    return AvoidReserved(NearestIndex(palettes.m_Palette2, cRgb{q.r, q.g, q.b}));
}

// Starts from m_Palette2, which ConvertedIndex matches against, and takes 10 to 15 and 208 to 239
// from m_Palette. Matched pixels end up in 16 to 207, so the swapped entries don't change their
// colours; only a chosen m_LineOut can point at them.
cColourTable ConvertedPalette(const cPalettes& palettes) {
    cColourTable table = palettes.m_Palette2;
    for (int i = 10; i <= 15; ++i) table[i] = palettes.m_Palette[i];
    for (int i = 208; i <= 239; ++i) table[i] = palettes.m_Palette[i];
    return table;
}

bool ConvertBitmap(const std::string& output, const std::string& input, const cBitmapConvertSettings& settings,
                   const cPalettes& palettes) {
    try {
        cBmpError error;
        std::optional<cBmpFile> file = ReadBmpFile(input, error);
        // Wrong depth is tested first because it has its own message, whether the reader refused
        // the file or returned it with other than 8 bits. After the next test the file is known to
        // exist.
        if (error.m_Fault == eBmpFault::kDepth || (file && file->m_Bits != 8)) {
            ErrorBoxf(text::Sjis("%s は256色ではありません！").c_str(), input.c_str());
            return false;
        }
        if (!file) {
            ErrorBox(cPictureError{input, false, error.m_Reason}.Message(text::Sjis("%s のロードに失敗！").c_str()));
            return false;
        }
        // The result depends only on the colour number, so each is worked out once.
        uint8_t converted[256];
        for (int i = 0; i < 256; ++i) {
            converted[i] = ConvertedIndex(static_cast<uint8_t>(i), file->m_Palette, settings, palettes);
        }
        // Steps by the stride, not the width, because rows are padded.
        for (std::size_t row = 0; row < file->m_Rows.size(); row += file->Stride()) {
            uint8_t* pixels = file->m_Rows.data() + row;
            for (int x = 0; x < file->m_Width; ++x) pixels[x] = converted[pixels[x]];  // the padding stays
        }
        FitHeaders(*file);
        const cColourTable palette = ConvertedPalette(palettes);
        // The input is completely in memory by now, so output may name the same file. The three
        // writes must keep this order and size to agree with the offsets set by FitHeaders.
        const bool written = SaveRawFile(output, [&](cWriter& out) {
            out.Write(file->m_Headers.data(), file->m_Headers.size());
            out.Write(palette.data(), sizeof(palette));
            out.Write(file->m_Rows.data(), file->m_Rows.size());
        });
        if (!written) {
            ErrorBoxf(text::Sjis("%s のオープンに失敗！").c_str(), output.c_str());
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return false;
    }
}

// An empty folder gives the bare file name, relative to the current directory. Otherwise "b.bmp"
// goes to "D:\out\b.bmp" for both "D:\out" and "D:\out\": nothing left after StripDirectory means
// the folder already ends in a separator. Comparing the last byte would not do, as the second byte
// of a Shift-JIS character can equal a backslash.
std::string ConvertedPath(const std::string& input, const cBitmapConvertSettings& settings) {
    if (settings.m_Overwrite) return input;
    const std::string name = StripDirectory(input);
    const std::string& folder = settings.m_OutputFolder;
    if (folder.empty()) return name;
    return StripDirectory(folder).empty() ? folder + name : folder + "\\" + name;  // a Shift-JIS-aware end test
}

int RunBitmapConversion(const std::vector<std::string>& inputs, const cBitmapConvertSettings& settings,
                        const cPalettes& palettes, platform::WindowRef owner,
                        const std::function<void()>& beforeMessage) {
    // With no inputs neither the callback nor the closing message appears.
    if (inputs.empty()) return 0;
    int converted = 0;
    for (const std::string& input : inputs) {
        if (ConvertBitmap(ConvertedPath(input, settings), input, settings, palettes)) ++converted;
    }
    // Runs once after the last file, just before the closing message, which is shown however many
    // files failed; the return value counts the successes.
    if (beforeMessage) beforeMessage();
    ShowMessage(owner, text::Sjis("変換完了"), text::Sjis("変換完了！"), platform::eButtons::kOk);
    return converted;
}
