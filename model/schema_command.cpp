#include "model/schema_command.h"

#include <array>

#include "i18n/language_keys.h"
#include "i18n/language_state.h"
#include "i18n/message_texts.h"
#include "model/gauge_schema.h"

namespace kelvo {

namespace {

// The captions of the pages with a schema, in page order from ResultPage::HoleGauges.
constexpr std::array<int, 3> kSchemaPageCaptionKeys = {lang::kHoleGauges, lang::kShaftGauges,
                                                       lang::kSettingRingAndPlugGauges};
constexpr int kFirstSchemaPage = static_cast<int>(ResultPage::HoleGauges);

}  // namespace

SchemaCommandState GaugeSchemaCommand(int resultPage) {
    const int slot = resultPage - kFirstSchemaPage;
    if (slot >= 0 && slot < static_cast<int>(kSchemaPageCaptionKeys.size())) {
        return {true, LangCaption(kSchemaPageCaptionKeys[slot])};
    }
    return {false, MessageText(lang::kSchemaPages, {LangCaption(kSchemaPageCaptionKeys[0]),
                                                    LangCaption(kSchemaPageCaptionKeys[1]),
                                                    LangCaption(kSchemaPageCaptionKeys[2])})};
}

}  // namespace kelvo
