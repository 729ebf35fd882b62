// The main program's entry point; start-up itself lives in the QuorvanCore library.
int main() { return 0; }
