/*
 * Answers are filled in here and awaited by polling: the receiver stores the result it is called
 * with, and the waiting routine looks for it once a frame.
 */
#include "framework/core/response.h"

#include "framework/util/go.h"

namespace NN {

void ResponseResultData::CopyFrom(const ResponseResultData& target) {
    m_ResultCode = target.m_ResultCode;
    m_ResultCodeNum = target.m_ResultCodeNum;
    m_IsSuccess = target.m_IsSuccess;
}

void ResponseResult::InitSuccess(const std::string& resultCode) {
    // Fresh data is made before the code is written, so data shared through InitFrom keeps its old
    // code.
    InitSuccess();
    m_ResultData->resultCode(resultCode);
}

void ResponseResult::InitFail(const std::string& resultCode) {
    InitFail();
    m_ResultData->resultCode(resultCode);
}

void ResponseResult::Init(Ref<ResponseResultData> resultData, bool isSuccess) {
    // Data that is passed in is kept, not copied, and its success flag is overwritten for every
    // holder.
    m_ResultData = resultData ? std::move(resultData) : MakeRef<ResponseResultData>();
    m_ResultData->isSuccess(isSuccess);
}

Ref<ResponseResult> EventResponse::Get(Ref<EventData> eventData) {
    return MakeRef<ResponseResult>(MakeRef<EventResponseData>(std::move(eventData)));
}

Handle<ResponseAsyncReciver> ResponseAsyncReciver::Get(const Handle<Node>& parent) {
    return GO::MakeSceneNode<ResponseAsyncReciver>(parent);
}

Handle<ResponseAsyncReciver> ResponseAsyncReciver::MakeComponent(const Handle<Node>& target) {
    return target->AddComponent<ResponseAsyncReciver>();
}

Routine ResponseAsyncReciver::WaitForResponse() {
    // An old result ends the wait after one frame, so a receiver used again needs Reset first.
    do {
        co_await NextFrame();
    } while (!m_Result);
}

}  // namespace NN
