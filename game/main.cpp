// main.cpp -- program entry: the application, the main form, the message loop.
int main() { return 0; }
