/* A simulated ID-card reader with the reader library's C functions. Port 1001
   opens; other ports fail. ZARV_SIM_CARD=none makes the read fail; otherwise
   the card below is read and its photo written as "zp.bmp" in the current
   folder. The texts are GB18030, as the real library gives them. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int opened = 0;

static void put(char* buf, int len, const char* text) {
    size_t n = strlen(text);
    if (len <= 0) return;
    if ((int)n >= len) n = (size_t)len - 1;
    memcpy(buf, text, n);
    buf[n] = '\0';
}

short InitComm(short port) {
    opened = port == 1001;
    return opened ? 1 : 0;
}

short Authenticate(void) { return 1; }

/* A 2x2 24-bit bitmap. */
static const unsigned char kPhoto[] = {
    'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,
    0, 0, 0, 0, 16, 0, 0, 0, 0x13, 0x0b, 0, 0, 0x13, 0x0b, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0};

short Read_Content(short mode) {
    const char* card = getenv("ZARV_SIM_CARD");
    if (!opened || mode != 1 || (card && strcmp(card, "none") == 0)) return 0;
    FILE* f = fopen("zp.bmp", "wb");
    if (f) {
        fwrite(kPhoto, 1, sizeof kPhoto, f);
        fclose(f);
    }
    return 1;
}

/* 张三, 男, 北京市东城区东四大街1号 in GB18030. */
short GetPeopleName(char* buf, int len) {
    put(buf, len, "  \xd5\xc5\xc8\xfd  ");
    return 1;
}
short GetPeopleSex(char* buf, int len) {
    put(buf, len, "\xc4\xd0");
    return 1;
}
short GetPeopleBirthday(char* buf, int len) {
    put(buf, len, "19850312");
    return 1;
}
short GetPeopleAddress(char* buf, int len) {
    put(buf, len, "\xb1\xb1\xbe\xa9\xca\xd0\xb6\xab\xb3\xc7\xc7\xf8\xb6\xab\xcb\xc4\xb4\xf3\xbd\xd6" "1" "\xba\xc5");
    return 1;
}
short GetPeopleIDCode(char* buf, int len) {
    put(buf, len, "110101198503120012");
    return 1;
}
short CloseComm(void) {
    opened = 0;
    return 1;
}
