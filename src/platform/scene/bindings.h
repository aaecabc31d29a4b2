// A handler list that templates can bind to by method name, such as a button's clicks:
//
//     onClick="OnClickTab(2)"   onClick="#List.Refresh; OnClickBtnClose"
//
// Without a node, the method is looked for on the element's node and then up through its ancestors. It gets the given
// argument, or else the event's own. Bound calls come before the handlers added by code, survive Clear(), and are the
// only ones that a copy of the node keeps.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Platform {

struct BoundCall {
    Handle<Component> target;
    std::string method;
    Values arguments;
};

template <class... Args>
class Bindings : public Handlers<Args...> {
public:
    void operator()(Args... args) const {
        const Handlers<Args...> handlers = *this;
        for (const BoundCall& call : std::vector(bound)) {
            if (!call.target) continue;
            call.target->CallByName(call.method, call.arguments.IsEmpty() ? Values{Value(args)...} : call.arguments);
        }
        handlers(args...);
    }
    explicit operator bool() const { return !bound.empty() || this->Count() > 0; }

    std::vector<BoundCall> bound;
};

}  // namespace Platform
