// Hides an object from the players of some languages: { type = "DisableInLanguage", languages = "German,French" }.
#include "engine/localization.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

class DisableInLanguage : public Copied<DisableInLanguage, Behaviour> {
public:
    std::string languages;

protected:
    void onStart() override {
        // This may start before whatever chooses the language, and no language at all would match every list.
        Localization::init();
        if ((languages + ",").find(Localization::currentLanguage + ",") != std::string::npos) object().setActive(false);
    }
};

const ComponentType type{"DisableInLanguage", [](GameObject& object, const Value& fields, const Links&) {
                             object.add<DisableInLanguage>().languages = fields["languages"].text("");
                         }};

}  // namespace
}  // namespace vellaro
