/*
 * Writes a plain Response as JSON; Reply overrides this so that its data is included.
 */
#include "payments/game_server/response.h"

namespace NetWork {

std::string Response::ToJson() const {
    return JsonHelper::ToJson(*this);
}

}  // namespace NetWork
