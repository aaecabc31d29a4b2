#include "framework/core/response.h"

#include "framework/util/go.h"

namespace NN {

void ResponseResultData::CopyFrom(const ResponseResultData& target) {
    resultCode = target.resultCode;
    resultCodeNum = target.resultCodeNum;
    isSuccess = target.isSuccess;
}

void ResponseResult::InitSuccess(const std::string& resultCode) {
    InitSuccess();
    m_ResultData->resultCode = resultCode;
}

void ResponseResult::InitFail(const std::string& resultCode) {
    InitFail();
    m_ResultData->resultCode = resultCode;
}

void ResponseResult::Init(Ref<ResponseResultData> resultData, bool isSuccess) {
    m_ResultData = resultData ? std::move(resultData) : MakeRef<ResponseResultData>();
    m_ResultData->isSuccess = isSuccess;
}

Ref<ResponseResult> EventResponse::Get(Ref<EventData> eventData) {
    const auto data = MakeRef<EventResponseData>();
    data->eventData = std::move(eventData);
    return MakeRef<ResponseResult>(data);
}

Handle<ResponseAsyncReciver> ResponseAsyncReciver::Get(const Handle<Node>& parent) {
    return GO::MakeSceneNode<ResponseAsyncReciver>(parent);
}

Handle<ResponseAsyncReciver> ResponseAsyncReciver::MakeComponent(const Handle<Node>& target) {
    return target->AddComponent<ResponseAsyncReciver>();
}

Routine ResponseAsyncReciver::WaitForResponse() {
    do {
        co_await NextFrame();
    } while (!m_Result);
}

}  // namespace NN
