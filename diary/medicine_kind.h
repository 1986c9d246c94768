#pragma once

// What a medicine is, as the medicine list's kind column stores it: the
// insulin figures tell basal from bolus by it.

#include <array>
#include <optional>
#include <string_view>

enum class MedicineKind {
    kRapid, // rapid- or short-acting: meals and corrections (bolus)
    kLong,  // long- or intermediate-acting (basal)
    kMixed, // premixed insulin
    kOther, // not insulin, or not said
};

inline constexpr std::array<MedicineKind, 4> kMedicineKinds = {MedicineKind::kRapid, MedicineKind::kLong,
                                                               MedicineKind::kMixed, MedicineKind::kOther};

// The stored text: "rapid", "long", "mixed", "other".
constexpr std::string_view MedicineKindText(MedicineKind kind) {
    switch (kind) {
    case MedicineKind::kRapid:
        return "rapid";
    case MedicineKind::kLong:
        return "long";
    case MedicineKind::kMixed:
        return "mixed";
    case MedicineKind::kOther:
        break;
    }
    return "other";
}

// The kind of a stored text; nothing for any other text (a file another
// program wrote), which the program reads as kOther.
constexpr std::optional<MedicineKind> MedicineKindOfText(std::string_view text) {
    for (const MedicineKind kind : kMedicineKinds) {
        if (MedicineKindText(kind) == text) {
            return kind;
        }
    }
    return std::nullopt;
}
