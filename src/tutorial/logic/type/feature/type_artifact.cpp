/*
 * The constructor body is empty: what is particular to the artifact lesson goes as data to
 * type_skill, which lists the steps, so a change of their order belongs there.
 */
#include "tutorial/logic/type/feature/type_artifact.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_artifact::type_artifact(ui::tutorial* in_tutorial)
    : type_skill(tutorial_enum::TYPE_ARTIFACT, in_tutorial, "tuto_artifact", "artifact",
                 {tutorial_enum::STATE_FIND_ARTIFACT_MENU, false, lang_enum::TUTO_ARTIFACT_1,
                  lang_enum::TUTO_ARTIFACT_2, lang_enum::TUTO_ARTIFACT_3}) {}

}  // namespace vesk::tutorial::logic::type::feature
