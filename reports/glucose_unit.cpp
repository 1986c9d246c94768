#include "glucose_unit.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The unit glucose meters are sold set to and the national diabetes
// associations write in: Diabetes UK, Diabetes Canada, Diabetes Australia,
// Diabetes New Zealand, the Nederlandse Diabetes Federatie, the Nordic and
// Baltic associations, the Chinese Diabetes Society and the Russian
// Endocrinological Society write mmol/L; the American Diabetes Association, the
// Japan Diabetes Society, the Société Francophone du Diabète, the Società
// Italiana di Diabetologia, the Sociedad Española de Diabetes and the Polskie
// Towarzystwo Diabetologiczne write mg/dL, as do Latin America, India and most
// of the Middle East. Germany uses both (the east kept mmol/L) with mg/dL the
// more common. A country missing here gets mg/dL, the unit the window took
// before it knew of countries.
constexpr std::array kTerritoryUnits{
    // mmol/L
    std::pair{QLocale::UnitedKingdom, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Ireland, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Canada, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Australia, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::NewZealand, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::SouthAfrica, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Netherlands, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Denmark, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Finland, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Iceland, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Norway, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Sweden, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Estonia, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Latvia, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Lithuania, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::CzechRepublic, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Slovakia, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Hungary, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Slovenia, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Croatia, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Switzerland, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Russia, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Ukraine, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Belarus, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Kazakhstan, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::China, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::HongKong, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Singapore, GlucoseUnit::kMmolPerL},
    std::pair{QLocale::Malaysia, GlucoseUnit::kMmolPerL},
    // mg/dL
    std::pair{QLocale::UnitedStates, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Germany, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Austria, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::France, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Belgium, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Italy, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Spain, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Portugal, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Poland, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Greece, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Turkey, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Israel, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Egypt, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::India, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Japan, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::SouthKorea, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Taiwan, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Mexico, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Brazil, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Argentina, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Chile, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Colombia, GlucoseUnit::kMgPerDl},
    std::pair{QLocale::Peru, GlucoseUnit::kMgPerDl},
};

} // namespace

GlucoseUnit GlucoseUnitOfTerritory(QLocale::Territory territory) {
    const auto found = std::find_if(kTerritoryUnits.begin(), kTerritoryUnits.end(),
                                    [territory](const auto& row) { return row.first == territory; });
    return found != kTerritoryUnits.end() ? found->second : GlucoseUnit::kMgPerDl;
}
