// The twelve signs in menu order, and the one way in which the menu reaches them.
#pragma once

#include "ui/description.h"

#include <array>

namespace signs {

struct ZodiacSign {
    int position = 0;        // 1 to 12, the key of the sign
    QStringView name;        // the menu caption, the profile screen's name and caption
    QStringView menuButton;  // Option1 to Option12 on Form12
    ui::OleColor menuColour; // BackColor of the menu button
    const ui::ScreenDescription *profile = nullptr;
    const ui::ScreenDescription *fortune = nullptr;
};

// The profile and fortune screens of each sign, one source file per sign.
extern const ui::ScreenDescription capricornProfile, capricornFortune;
extern const ui::ScreenDescription aquariusProfile, aquariusFortune;
extern const ui::ScreenDescription piscesProfile, piscesFortune;
extern const ui::ScreenDescription ariesProfile, ariesFortune;
extern const ui::ScreenDescription taurusProfile, taurusFortune;
extern const ui::ScreenDescription geminiProfile, geminiFortune;
extern const ui::ScreenDescription cancerProfile, cancerFortune;
extern const ui::ScreenDescription leoProfile, leoFortune;
extern const ui::ScreenDescription virgoProfile, virgoFortune;
extern const ui::ScreenDescription libraProfile, libraFortune;
extern const ui::ScreenDescription scorpioProfile, scorpioFortune;
extern const ui::ScreenDescription sagittariusProfile, sagittariusFortune;

// clang-format off
inline constexpr std::array<ZodiacSign, 12> SignCatalogue{{
    {1,  u"魔羯座", u"Option1",  {0x000040C0}, &capricornProfile,   &capricornFortune},
    {2,  u"水瓶座", u"Option2",  {0x00FF0000}, &aquariusProfile,    &aquariusFortune},
    {3,  u"雙魚座", u"Option3",  {0x0000C000}, &piscesProfile,      &piscesFortune},
    {4,  u"牡羊座", u"Option4",  {0x00FFC0FF}, &ariesProfile,       &ariesFortune},
    {5,  u"金牛座", u"Option5",  {0x00808000}, &taurusProfile,      &taurusFortune},
    {6,  u"雙子座", u"Option6",  {0x00FF00FF}, &geminiProfile,      &geminiFortune},
    {7,  u"巨蟹座", u"Option7",  {0x00FFC0C0}, &cancerProfile,      &cancerFortune},
    {8,  u"獅子座", u"Option8",  {0x0080C0FF}, &leoProfile,         &leoFortune},
    {9,  u"處女座", u"Option9",  {0x0080FFFF}, &virgoProfile,       &virgoFortune},
    {10, u"天秤座", u"Option10", {0x00C0C0FF}, &libraProfile,       &libraFortune},
    {11, u"天蠍座", u"Option11", {0x00808080}, &scorpioProfile,     &scorpioFortune},
    {12, u"射手座", u"Option12", {0x0000FFFF}, &sagittariusProfile, &sagittariusFortune},
}};
// clang-format on

// The row at a menu position from 1 to 12.
constexpr const ZodiacSign &signAt(int position)
{
    return SignCatalogue.at(std::size_t(position - 1));
}

// Shows the profile screen of the sign at a menu position, in front of the menu; nothing else.
void ShowSignProfile(ui::ScreenOperations &screens, int position);

} // namespace signs
