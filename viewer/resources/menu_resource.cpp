// The menu bar TAVRINOMENU (language Japanese): the drawing commands, the
// settings, the options and the view tilt.
#include "viewer/resources/menu_resource.h"

#include "platform/user/menu_resources.h"

namespace {

// clang-format off
const MenuTemplateItem tavrinoMenu[] = {
    {MF_POPUP, 0, "描画(&P)"},
        {MF_STRING, 2, "描画開始(&B)"},
        {MF_STRING, 3, "描画停止(&S)"},
        {MF_STRING | MF_END, 40004, "終了(&E)"},
    {MF_STRING, 1, "set(&S)"},
    {MF_POPUP, 0, "opt(&O)"},
        {MF_STRING, 40007, "背景(&B)"},
        {MF_STRING, 40008, "残像(&Z)"},
        {MF_STRING | MF_END, 40019, "回転切替(&K)"},
    {MF_POPUP | MF_END, 0, "view(&V)"},
        {MF_STRING, 40009, "10"},
        {MF_STRING, 40010, "20"},
        {MF_STRING, 40011, "30"},
        {MF_STRING, 40012, "40"},
        {MF_STRING, 40013, "50"},
        {MF_STRING, 40014, "60"},
        {MF_STRING, 40015, "70"},
        {MF_STRING, 40016, "80"},
        {MF_STRING | MF_END, 40017, "90"},
};
// clang-format on

const MenuResource viewerMenus[] = {
    {"TAVRINOMENU", tavrinoMenu, sizeof tavrinoMenu / sizeof tavrinoMenu[0]},
};

} // namespace

void registerViewerMenus() {
    setMenuResources(viewerMenus, sizeof viewerMenus / sizeof viewerMenus[0]);
}
