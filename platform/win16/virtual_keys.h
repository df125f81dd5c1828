/* Virtual keys: the codes of WM_KEYDOWN, GetKeyState and accelerator tables, facts of the 16-bit
   Windows API. Letters and digits are their upper-case ASCII codes ('A' to 'Z', '0' to '9').
   rc_shared_styles.h includes this file, so resource scripts name these keys in accelerator
   tables; like it, it holds only #define lines of plain numbers, in C comments. */
#ifndef TRAWL_PLATFORM_WIN16_VIRTUAL_KEYS_H
#define TRAWL_PLATFORM_WIN16_VIRTUAL_KEYS_H

/* Mouse buttons, for GetKeyState */
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02

/* Keys */
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B

#endif
