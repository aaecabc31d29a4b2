/*
 * Resets the sub-models; an override that skips this leaves them unchanged.
 */
#include "framework/core/data_model.h"

namespace NN {

void DataModelBase::Reset() {
    for (const auto& [type, model] : m_SubModels) model->Reset();
}

}  // namespace NN
