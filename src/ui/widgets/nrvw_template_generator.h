// Puts one pooled copy of a template under its own node.
#pragma once

#include <string>

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Game {

class NRVWTemplateGenerator : public Component {
public:
    static void Describe(Type<NRVWTemplateGenerator>& type);

    // False without a name, or when the copy is there already.
    bool MakeTemplateObject();
    void Release();

    template <class T>
    Handle<T> Get() {
        return templateObject || MakeTemplateObject() ? templateObject->GetComponent<T>() : nullptr;
    }

    std::string templateName;
    bool isMakeOnAwake = true;
    Handle<Node> templateObject;
    // The pool of the template has been made.
    bool inited = false;
    int poolSize = 5;

private:
    void OnCreate() override;
};

}  // namespace Game
