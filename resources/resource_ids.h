/* Identifiers of Trawler's commands and of the controls of its dialog templates, shared by the
   resource script (resources/trawl.rc) and the program. Plain #define lines only, so that the
   resource compiler reads this file too. */
#ifndef TRAWL_RESOURCES_RESOURCE_IDS_H
#define TRAWL_RESOURCES_RESOURCE_IDS_H

/* Commands of the menu bar FINDMENU and the accelerator table ACCELERATOR. */
#define IDM_PAGE_UP 150
#define IDM_PAGE_DOWN 151
#define IDM_CONTROL_HOME 152
#define IDM_CONTROL_END 153
#define IDM_LINE_UP 154
#define IDM_LINE_DOWN 155
#define IDM_HELP_INDEX 400
#define IDM_ABOUT 401
#define IDM_COPY 402
#define IDM_PRINT 403
#define IDM_EXIT 404
#define IDM_PRINTER_SETUP 405
#define IDM_SAVE_OPTIONS 406
#define IDM_SAVE_AS 407
#define IDM_OPTIONS 411
#define IDM_HELP_ON_HELP 420
#define IDM_FIRST_DRIVE 421 /* the k-th Directories item has IDM_FIRST_DRIVE + k */
#define IDM_LAST_DRIVE 446
#define IDM_DRIVE_PLACEHOLDER 101 /* the "A:" item that the drive list replaces at start-up */
#define IDM_HOME 601
#define IDM_END 602
#define IDM_ESCAPE 603
#define IDM_SWITCH_FOCUS 604

/* The Find panel FINDDLG. Search, Clear and Reset use the command numbers of the accelerator
   table, so a button and its key arrive alike. */
#define IDC_PATTERN 102
#define IDC_FROM_LABEL 105
#define IDC_TO_LABEL 106
#define IDC_DATE_LABEL 107
#define IDC_DATE_FROM 108
#define IDC_DATE_TO 109
#define IDC_TIME_LABEL 110
#define IDC_TIME_FROM 111
#define IDC_TIME_TO 112
#define IDC_SIZE_LABEL 113
#define IDC_SIZE_FROM 114
#define IDC_SIZE_TO 115
#define IDC_DOS_STANDARD 117
#define IDC_REGULAR_EXPRESSION 118
#define IDC_SEARCH 202
#define IDC_CLEAR 203
#define IDC_RESET 204
#define IDC_FILES_FOUND 300
#define IDC_ELAPSED_TIME 301
#define IDC_FIRST_QUICK_BUTTON 501 /* "A:"; the button of drive k is IDC_FIRST_QUICK_BUTTON + k */
#define IDC_LAST_QUICK_BUTTON 526

/* The About box FINDABOUT. */
#define IDC_ABOUT_DONE 107
#define IDC_ABOUT_ICON 111
#define IDC_ABOUT_TITLE 112

/* The starting-directory dialog STARTDIR. */
#define IDC_STARTDIR_TITLE 101
#define IDC_STARTDIR_PATH 102
#define IDC_STARTDIR_LIST 103
#define IDC_STARTDIR_DONE 104
#define IDC_STARTDIR_CANCEL 105
#define IDC_STARTDIR_SEARCH 106
#define IDC_STARTDIR_SKIP 107

/* The Options dialog OPTIONS. */
#define IDC_SEARCH_ARCHIVES 101
#define IDC_SEARCH_SUBDIRECTORIES 102
#define IDC_SKIP_BAD_ARCHIVES 103
#define IDC_SHOW_QUICKBUTTONS 104
#define IDC_BEEP_WHEN_DONE 105
#define IDC_STOP_AT_FIRST_FILE 106

/* The progress dialogs SEARCHDLG and SEARCHDLGBIG, and the printing dialog ABORTDLG. */
#define IDC_PROGRESS_CANCEL 102
#define IDC_PROGRESS_TOP_LINE 104 /* what is searched for; the page being printed */
#define IDC_PROGRESS_BOTTOM_LINE 105 /* the directory being walked; the printer */

/* The Extract dialog EXTRACT. */
#define IDC_EXTRACT_MEMBER 102
#define IDC_EXTRACT_ALL 103
#define IDC_EXTRACT_TITLE 104
#define IDC_EXTRACT_OK 105
#define IDC_EXTRACT_CANCEL 106

/* The Save Options dialog SAVEOPTIONS. */
#define IDC_WRITE_LIST_HEADER 101
#define IDC_WRITE_FILE_INFORMATION 102
#define IDC_WRITE_PATH_ON_EACH_FILE 103
#define IDC_CONVERT_TO_OEM 104
#define IDC_COMMAND_PREFIX 201
#define IDC_COMMAND_SUFFIX 202
#define IDC_SAVE_AS_NOW 301

/* The Printer Setup dialog PRINTERSETUP. */
#define IDC_PRINTER_LIST 101
#define IDC_PRINTER_OK 102
#define IDC_PRINTER_CANCEL 103
#define IDC_PRINTER_DRIVER_SETUP 104
#define IDC_PRINTER_PRINT 105
#define IDC_PRINTER_FONT 201
#define IDC_PRINTER_FONT_SIZE 202

#endif
