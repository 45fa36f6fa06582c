/*
 * Converts between a command's stored integers and what its dialog rows show, with one scale
 * shared by range, display and storing so that the three agree.
 */
#include "flow/CommandFieldRules.h"

#include <cmath>

#include "flow/CommandParamsRules.h"
#include "flow/CommandRecord.h"

namespace cmd {
namespace {

// Tenths boxes show one decimal and store ten times what they show.
double Scale(const cFieldRow& row) { return row.control == eControl::kTenths ? 10.0 : 1.0; }

}  // namespace

ctl::cValueRange FieldValueRange(const cEdCommand& c, const cFieldRow& row) {
    const double scale = Scale(row);
    // The slot depends on the command as well as the row, so the range has to be asked for again
    // when the command changes.
    if (row.control == eControl::kShotParam) {
        const cShotParamSlot& slot = ShotParamSlot(c, row.field);
        return {ctl::eValueType::kInt32, static_cast<double>(slot.min), static_cast<double>(slot.max), 1};
    }
    const ctl::eValueType type = scale == 1.0 ? ctl::eValueType::kInt32 : ctl::eValueType::kDouble;
    // A tenths row with limits 0 and 50 gives 0.0 to 5.0 in steps of 0.1.
    return {type, row.min / scale, row.max / scale, 1.0 / scale};
}

double ShownFieldValue(const cEdCommand& c, const cFieldRow& row) { return GetField(c, row.field) / Scale(row); }

int32_t StoredFieldValue(const cFieldRow& row, double shown) {
    // Halves round away from zero: in a tenths row 0.25 stores 3 and -0.25 stores -3.
    return static_cast<int32_t>(std::lround(shown * Scale(row)));
}

std::string FieldLabel(const cEdCommand& c, const cFieldRow& row) {
    if (row.control != eControl::kShotParam) return row.label;
    const cShotParamSlot& slot = ShotParamSlot(c, row.field);
    return slot.Used() ? slot.label : row.label;
}

ctl::cTextLimits FieldTextLimits(const cFieldRow& row) {
    if (row.control == eControl::kCodeText) return ctl::cTextLimits::SingleLine(kCodeTextBytes, false);
    // Every control other than kCodeText ends here, so pass text rows only.
    return ctl::cTextLimits::MultiLine(true, kMessageLineChars, kMessageLines);
}

eFieldPreview FieldPreviewOf(const cFieldRow& row) {
    if (row.control != eControl::kRecord) return eFieldPreview::kNone;
    if (row.db == eDbList::kBgm) return eFieldPreview::kPlayButton;
    if (row.db == eDbList::kSound) return eFieldPreview::kPlayOnChoice;
    return eFieldPreview::kNone;
}

// The kind is not checked here; ask only for a command that plays BGM.
bool BgmPreviewLoops(const cEdCommand& c) { return GetField(c, Param(1)) != 0; }

}  // namespace cmd
