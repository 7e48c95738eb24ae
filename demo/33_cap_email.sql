-- Demo address book of the delivery-notice send-mail dialog.
insert into tbl_cap_email (email, ename) values ('shipping@merovan.example', 'Shipping');
insert into tbl_cap_email (email, ename) values ('kesto@merovan.example', 'Delivery notices');
insert into tbl_cap_email (email, ename) values ('qa@merovan.example', 'Quality');
