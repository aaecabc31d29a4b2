// Fills the template cache and the icon dictionary from asset bundles. A cached template replaces the built-in one of
// the same file name, unless the configuration asks for local resources.
#pragma once

#include <string>

#include "framework/core/object.h"
#include "platform/core/routine.h"
#include "platform/scene/node.h"

namespace NN::GO {

// Reads a bundle file, once.
void LoadAssetBundle(const std::string& path);
// These take a bundle that the game has loaded, and do nothing when it has not.
void LoadAllSceneNodeAssetBundle(const std::string& bundleName);
Routine LoadAllSceneNodeAssetBundleAsync(std::string bundleName);

// Reads one atlas, once: from the file of that name among the downloaded bundles, or from the local resources.
void LoadIconAssetBundle(const std::string& atlasName);
void LoadAllIconAssetBundle(const std::string& bundleName);
Routine LoadAllIconAssetBundleAsync(std::string bundleName);

// Empties the template cache and forgets which files were read.
void ClearAll();

// A template that a routine can await. Loading is quick here, so the request is done from the start.
struct TemplateRequest {
    bool IsDone() const { return true; }

    Handle<Node> asset;
};

// Makes no copy.
Ref<TemplateRequest> MakeAsyncSceneNodeFromTemplate(const std::string& path, bool resetTransform);

}  // namespace NN::GO
